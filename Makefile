# make play: build and play the sample game in a window.
# make test: build and run every test (installs what a fresh Debian 12 machine lacks).
# make soak: the ASan + UBSan build plays the sample in a window under Xvfb for SOAK_SECONDS (600).
# make install: build and install under PREFIX (default /usr/local), staged below DESTDIR if given;
# make uninstall removes the files the last install put in place (give it the same DESTDIR).
BUILD ?= build
SAMPLE ?= $(BUILD)/sample-game
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=
# The files the last install put in place, as CMake lists them (below DESTDIR when one was given).
MANIFEST ?= $(BUILD)/install_manifest.txt

APT_PACKAGES = build-essential cmake ninja-build ccache pkg-config clang \
  libsdl2-dev libimgui-dev libfreetype-dev libfontconfig-dev fonts-ipafont-gothic \
  libjpeg62-turbo-dev libgif-dev libpng-dev libogg-dev libvorbis-dev \
  vorbis-tools sound-theme-freedesktop alsa-utils espeak-ng \
  libgtest-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick jwm \
  libsdl2-tests gdk-pixbuf-tests desktop-file-utils appstream man-db groff-base

.PHONY: all deps configure build play test fuzz soak bench install uninstall clean

all: build

# Installs the Debian packages that are missing (through sudo when not root).
deps:
	@missing=$$(for p in $(APT_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

$(SAMPLE): build
	$(BUILD)/bin/lume-tool sample $(SAMPLE)

play: build
	$(BUILD)/bin/lume-tool sample $(SAMPLE)
	$(BUILD)/bin/lume $(SAMPLE)

# The fuzz targets run first, so the test runner's summary closes the output.
test: build fuzz
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Each libFuzzer target (tests/fuzz/*_fuzz.cpp) runs for FUZZ_SECONDS, built with clang, ASan and
# UBSan in a build folder of its own; any finding of either ends the target with a fault, and a
# target's log is shown only then. Each starts from the corpus it grew before and from seeds:
# the files of the sample game that the build's lume-tool makes (again whenever the tool was
# rebuilt), and the tests' own files (tests/fuzz/seeds.py). Paths are absolute: a target may
# change its working folder.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 20
FUZZ_TARGETS = $(basename $(notdir $(wildcard tests/fuzz/*_fuzz.cpp)))

fuzz: deps
	@if ! command -v clang++ >/dev/null; then echo "fuzz: clang++ not found, fuzz targets skipped"; exit 0; fi; \
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DLUME_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null && \
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target lume-tool $(FUZZ_TARGETS) && \
	{ [ $(FUZZ_BUILD)/sample-game.stamp -nt $(FUZZ_BUILD)/bin/lume-tool ] || { \
	  rm -rf $(FUZZ_BUILD)/sample-game && \
	  ASAN_OPTIONS=detect_leaks=0 $(FUZZ_BUILD)/bin/lume-tool sample $(FUZZ_BUILD)/sample-game >/dev/null && \
	  touch $(FUZZ_BUILD)/sample-game.stamp; }; } && \
	rm -rf $(FUZZ_BUILD)/seeds && python3 tests/fuzz/seeds.py $(FUZZ_BUILD)/sample-game $(FUZZ_BUILD)/seeds && \
	for target in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$target $(FUZZ_BUILD)/seeds/$$target; \
	  if $(FUZZ_BUILD)/bin/$$target -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(abspath $(FUZZ_BUILD))/ \
	      $(abspath $(FUZZ_BUILD))/corpus/$$target $(abspath $(FUZZ_BUILD))/seeds/$$target >$(FUZZ_BUILD)/$$target.log 2>&1; then \
	    echo "fuzz: $$target ran $(FUZZ_SECONDS) s without a fault"; \
	  else \
	    tail -n 60 $(FUZZ_BUILD)/$$target.log; echo "fuzz: $$target found a fault"; exit 1; \
	  fi; \
	done

# The sanitizer build (ASan + UBSan, in a build folder of its own) plays a fresh sample game in a
# real window under Xvfb with auto mode on, saving and loading every minute; it fails on any
# sanitizer report, any message box, an unclean end or resident memory that grows by 1 MB or
# more after the first minute (tests/soak/README.md). Not part of `make test`.
SOAK_BUILD ?= build-soak
SOAK_SECONDS ?= 600

soak: deps
	cmake -S . -B $(SOAK_BUILD) -G Ninja -DLUME_SANITIZE=address -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(SOAK_BUILD) -j $(JOBS) --target lume lume-tool
	rm -rf $(SOAK_BUILD)/sample-game
	$(SOAK_BUILD)/bin/lume-tool sample $(SOAK_BUILD)/sample-game >/dev/null
	SOAK_SECONDS=$(SOAK_SECONDS) SOAK_WORK=$(abspath $(SOAK_BUILD))/soak \
	  tests/soak/soak.sh $(SOAK_BUILD)/bin $(SOAK_BUILD)/sample-game

# Every benchmark REPETITIONS times (default 5), then each one's median and its ratio to a
# memcpy of the same bytes; BENCH_FILTER picks benchmarks by a regular expression.
bench: build
	tests/bench/ratios.sh $(BUILD)/bin/lume_bench '$(BENCH_FILTER)'

# The prefix is set at configure time too: the desktop entry and the manual pages name the
# installed program, sample game and documents.
install: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)

# Removes each installed file, then the folders of lume's own (the sample game's and the
# documents') that are left empty; shared folders such as bin/ stay.
uninstall:
	@test -f "$(MANIFEST)" || { echo "uninstall: no $(MANIFEST): nothing was installed from $(BUILD)"; exit 1; }
	@while IFS= read -r file || [ -n "$$file" ]; do rm -f -- "$(DESTDIR)$$file"; done <"$(MANIFEST)"
	@prefix=$$(sed -n 's|/bin/lume$$||p' "$(MANIFEST)"); \
	for folder in "$(DESTDIR)$$prefix/share/lume" "$(DESTDIR)$$prefix/share/doc/lume"; do \
	  [ -z "$$prefix" ] || [ ! -d "$$folder" ] || find "$$folder" -depth -type d -empty -delete; \
	done

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
