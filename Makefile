# make play: build and play the sample game in a window.
# make test: build and run every test (installs what a fresh Debian 12 machine lacks).
BUILD ?= build
SAMPLE ?= $(BUILD)/sample-game
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

APT_PACKAGES = build-essential cmake ninja-build ccache pkg-config clang \
  libsdl2-dev libimgui-dev libfreetype-dev libfontconfig-dev fonts-ipafont-gothic \
  libjpeg62-turbo-dev libgif-dev libpng-dev libogg-dev libvorbis-dev \
  vorbis-tools sound-theme-freedesktop alsa-utils espeak-ng \
  libgtest-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick

.PHONY: all deps configure build play test bench clean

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

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bin/lume_bench

clean:
	rm -rf $(BUILD)
