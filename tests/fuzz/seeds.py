#!/usr/bin/env python3
"""Writes the fuzz targets' seeds: SEEDS/TARGET/* from the files of the sample game in SAMPLE
and from the tests' own files, each in the layout its target reads (tests/fuzz/*_fuzz.cpp).

Usage: seeds.py SAMPLE SEEDS"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
# Seeds stay small: libFuzzer takes the longest seed as the longest input it makes.
LARGEST = 256 * 1024
PER_TARGET = 40


def files(folder, *suffixes):
    found = sorted(p for p in folder.rglob("*") if p.is_file() and p.suffix.lower() in suffixes)
    return [p for p in found if p.stat().st_size <= LARGEST][:PER_TARGET]


def first(folder, name):
    found = sorted(p for p in folder.rglob("*") if p.is_file() and p.name.lower() == name.lower())
    return found[0].read_bytes() if found else b""


def length(data, width):
    return len(data).to_bytes(width, "little")


def main():
    sample, seeds = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out = {}

    def add(target, name, data):
        out.setdefault(target, {})[name] = data

    for p in files(sample, ".tim"):
        add("tim_fuzz", p.name, b"\0" + p.read_bytes())
    for p in files(sample, ".tic"):
        add("tic_fuzz", p.name, b"\0" + p.read_bytes())
    for p in files(sample, ".wav", ".voi"):
        add("riff_wave_fuzz", p.name, p.read_bytes())
    for p in files(sample, ".voi"):
        add("voi_fuzz", p.name, p.read_bytes())
    for p in files(sample, ".sd"):
        add("script_fuzz", p.name, b"\0\0" + p.read_bytes())
    for name, target in (("keyword.dat", "keyword_fuzz"), ("music_room.txt", "music_room_fuzz"),
                         ("gift_voices.txt", "gift_voice_fuzz")):
        for p in sample.rglob("*"):
            if p.is_file() and p.name.lower() == name:
                add(target, p.name, p.read_bytes())

    # The events files of the end-to-end tests.
    for script in sorted((ROOT / "tests/e2e").glob("*.sh")):
        text = script.read_text(errors="replace")
        for i, block in enumerate(re.findall(r"<<'EVENTS'\n(.*?)\nEVENTS\n", text, re.S)):
            add("events_file_fuzz", f"{script.stem}-{i}.txt", block.encode() + b"\n")

    # Scenario texts, and the packages the sample game was assembled into.
    for p in sorted((ROOT / "sample").glob("*.txt")) + sorted((ROOT / "tests/scenarios").glob("*.txt")):
        if p.stat().st_size <= LARGEST:
            add("asm_fuzz", p.name, p.read_bytes())
    for sd in files(sample, ".sd"):
        parts = [sd.with_suffix(e) for e in (".sw", ".lb", ".lbn", ".swn")]
        tables = [p.read_bytes() if p.exists() else b"" for p in parts]
        add("dis_fuzz", sd.stem, b"".join(length(t, 4) for t in tables) + b"".join(tables) + sd.read_bytes())
        add("package_names_fuzz", sd.stem,
            length(first(sample, "sin.dat")[:255], 1) + first(sample, "sin.dat")[:255]
            + length(tables[2], 4) + tables[2] + tables[3])

    defaults, player = first(sample, "default.dat"), first(sample, "sys.dat")
    add("config_fuzz", "sample", length(defaults, 2) + defaults + player)
    add("config_fuzz", "defaults-only", length(defaults, 2) + defaults)

    stem = first(sample, "sin.dat").split(b"\r")[0].split(b"\n")[0].decode(errors="replace")
    system = [first(sample, n) for n in ("hd.dat", "f.dat", stem + ".ev", stem + ".cg", "bgm_path.dat", "bgm_type.dat")]
    add("system_files_fuzz", "sample", b"".join(length(f, 4) + f for f in system))

    # Names the scenario gives the game's files, as the package holds them (Shift-JIS), and
    # names that reach for the folder above.
    names = set()
    for p in sorted((ROOT / "sample").glob("*.txt")):
        for literal in re.findall(r'"([^"\n]*\.[A-Za-z0-9]{2,3})"', p.read_text(errors="replace")):
            names.add(literal.replace("\\\\", "\\"))
    names |= {"data\\sys\\HD.DAT", "画像\\BG01.TIM", "..\\sin.dat", "\\etc\\passwd", "画像/../sin.dat"}
    for i, name in enumerate(sorted(names)[:PER_TARGET]):
        try:
            add("resolve_path_fuzz", f"name-{i}", name.encode("cp932"))
        except UnicodeEncodeError:
            add("resolve_path_fuzz", f"name-{i}", name.encode())

    # A save game: each block of the saved state (its position as the target counts them: the
    # 208 bytes of cells, then the file from 2'880'208 on) set to a large and a negative number.
    state = [2_880_208, 2_882_256] + [2_882_260 + o for o in (
        0, 72, 3452, 3456, 4992, 4996, 5000, 5004, 63_416, 63_420, 136_636, 151_196, 151_220, 151_244,
        152_804, 152_808, 152_824, 152_836, 153_356, 153_420)]
    for at in [0] + [208 + offset - 2_880_208 for offset in state]:
        for value in (0x7FFF, -1):
            add("save_game_fuzz", f"{at}-{value}", at.to_bytes(4, "little") + b"\4" + value.to_bytes(4, "little", signed=True))

    for target, seeds_of in out.items():
        folder = seeds / target
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in seeds_of.items():
            (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
