#!/usr/bin/env python3
"""The performance table of bench/run: texcube against its floors.

usage: table.py BUILD_DIR [--runs N] [--only changes]

Runs under the X server that tests/with-xvfb started. Every row is the median
of N runs (5 unless told); in each run the viewer and its floor are measured
back to back, in alternating order, and the ratio is taken within the run, so
the machine's drift over minutes cancels out.
"""

import argparse
import datetime
import os
import platform
import statistics
import subprocess
import sys
import tempfile

import changes
from inputs import make_inputs
from launch import use_fresh_home
from measure import (IDLE_S, REPLACEMENTS_FOR_MEMORY, START_SIZE, Programs, replace_ms,
                     replacement_peak_growth, spin_rates, start_up)
from microbench import run_once

BIG_SIZE = (1280, 960)
RGB_4096_BYTES = 4096 * 4096 * 3
# llvmpipe keeps an RGB texture in four bytes a texel, as texcube does.
TEXTURE_4096_BYTES = 4096 * 4096 * 4
MIB = 1024 * 1024
# Start-up may cost at most a tenth more than the raw Xlib + GLX reference.
START_UP_TARGET = 1.10


def progress(text):
    print(text, file=sys.stderr, flush=True)


def pair(run_index, viewer, floor):
    """(viewer value, floor value), measured in alternating order."""
    if run_index % 2:
        f = floor()
        return viewer(), f
    v = viewer()
    return v, floor()


def measure_run(i, programs, pictures):
    """One run of every row: name -> (viewer, floor), or name -> ns for the
    benchmark programs."""
    small, big = pictures["bmp256"], pictures["bmp4096"]
    row = {"core": run_once(programs.core_bench),
           "load": run_once(programs.loading_bench, "BM_Load_")}
    for size in (START_SIZE, BIG_SIZE):
        row["spin", size] = spin_rates(programs, programs.viewer(small),
                                       programs.floor(small, idle=False), size)
    row["small"] = pair(i, lambda: start_up(programs, programs.viewer(small), IDLE_S),
                        lambda: start_up(programs, programs.floor(small, idle=True), IDLE_S))
    row["big"] = pair(i, lambda: start_up(programs, programs.viewer(big)),
                      lambda: start_up(programs, programs.floor(big, idle=True)))
    row["replace"] = replace_ms(programs, big)
    row["replacements"] = replacement_peak_growth(programs, small, big)
    row.update(measure_changes(programs, pictures))
    return row


def measure_changes(programs, pictures):
    """One run of the rows of picture changes while the viewer runs."""
    a, b = pictures["png4096a"], pictures["png4096b"]
    return {"gap": changes.longest_gaps_ms(programs, a),
            "step": changes.prefetched_step_ms(programs, a, b),
            "held": (changes.held_page_down_ms(programs, [a, b] * 4),
                     changes.decode_and_upload_ms(programs, a)),
            "prefetch": changes.prefetch_peak_growth_mib(programs, a, b)}


class Row:
    def __init__(self, name, viewer, floor, ratio, target, met):
        self.cells = [name, viewer, floor, ratio, target,
                      "" if met is None else ("met" if met else "MISSED")]


def median_of(runs, pick):
    return statistics.median(pick(r) for r in runs)


def whole_process_rows(runs):
    rows = []
    for size in (START_SIZE, BIG_SIZE):
        key = ("spin", size)
        ratio = median_of(runs, lambda r: r[key][0] / r[key][1])
        rows.append(Row("spin %dx%d, frames/s" % size,
                        "%.0f" % median_of(runs, lambda r: r[key][0]),
                        "%.0f" % median_of(runs, lambda r: r[key][1]),
                        "%.3f" % ratio, ">= 0.95", ratio >= 0.95))
    for key, label in (("small", "256x256"), ("big", "4096x4096")):
        ratio = median_of(runs, lambda r: r[key][0].first_frame_ms / r[key][1].first_frame_ms)
        rows.append(Row("start-up %s BMP, ms to 1st frame" % label,
                        "%.1f" % median_of(runs, lambda r: r[key][0].first_frame_ms),
                        "%.1f" % median_of(runs, lambda r: r[key][1].first_frame_ms),
                        "%.3f" % ratio, "<= %.2f" % START_UP_TARGET, ratio <= START_UP_TARGET))
    idle = median_of(runs, lambda r: r["small"][0].idle_cpu_s)
    rows.append(Row("idle CPU over %.0f s, s" % IDLE_S, "%.3f" % idle,
                    "%.3f" % median_of(runs, lambda r: r["small"][1].idle_cpu_s),
                    "", "< 0.05 s", idle < 0.05))

    def growth(r, side):
        return r["big"][side].peak_rss_bytes - r["small"][side].peak_rss_bytes

    viewer_growth = median_of(runs, lambda r: growth(r, 0))
    rows.append(Row("peak RSS 4096 minus 256, MiB", "%.1f" % (viewer_growth / MIB),
                    "%.1f" % (median_of(runs, lambda r: growth(r, 1)) / MIB),
                    "%.3f" % median_of(runs, lambda r: growth(r, 0) / growth(r, 1)),
                    "<= %.0f MiB" % (2 * RGB_4096_BYTES / MIB),
                    viewer_growth <= 2 * RGB_4096_BYTES))
    ratio = median_of(runs, lambda r: r["replace"][2])
    rows.append(Row("replace 4096x4096 BMP, key to frame, ms",
                    "%.1f" % median_of(runs, lambda r: r["replace"][0]),
                    "%.1f" % median_of(runs, lambda r: r["replace"][1]),
                    "%.3f" % ratio, "<= 1.2", ratio <= 1.2))
    growth = median_of(runs, lambda r: r["replacements"])
    rows.append(Row("peak RSS after %d replacements minus 1, MiB" % REPLACEMENTS_FOR_MEMORY,
                    "%.1f" % (growth / MIB), "", "", "< 10 MiB", growth < 10 * MIB))
    return rows


def change_rows(runs):
    """Picture changes while the cube spins or stands: what a frame waits,
    what reading ahead saves, and what it costs in memory."""
    gap = median_of(runs, lambda r: r["gap"][0])
    second_gap = median_of(runs, lambda r: r["gap"][1])
    step_ratio = median_of(runs, lambda r: r["step"][2])
    held_ratio = median_of(runs, lambda r: r["held"][0] / r["held"][1])
    growth = median_of(runs, lambda r: r["prefetch"])
    growth_target = (2 * RGB_4096_BYTES + TEXTURE_4096_BYTES) / MIB
    return [
        Row("longest frame gap spinning, F5 on 4096x4096 PNG until shown, ms", "%.1f" % gap,
            "", "", "<= 50 ms", gap <= 50),
        Row("  the second F5 of the spin, into the texture the first left, ms",
            "%.1f" % second_gap, "", "", "<= 50 ms", second_gap <= 50),
        Row("PageDown to a 4096x4096 PNG read ahead, key to frame, ms",
            "%.1f" % median_of(runs, lambda r: r["step"][0]),
            "%.1f" % median_of(runs, lambda r: r["step"][1]), "%.3f" % step_ratio, "<= 1.2",
            step_ratio <= 1.2),
        Row("PageDown held 5 s at %d/s over 4096x4096 PNGs, last press to its frame, ms"
            % changes.PRESSES_PER_S, "%.1f" % median_of(runs, lambda r: r["held"][0]),
            "%.1f" % median_of(runs, lambda r: r["held"][1]), "%.3f" % held_ratio, "<= 1.2",
            held_ratio <= 1.2),
        Row("peak RSS with two 4096x4096 neighbours read ahead minus none, MiB",
            "%.1f" % growth, "", "", "<= %.0f MiB" % growth_target, growth <= growth_target),
    ]


# BM_Load_<picture> of the loading benchmark times ReadTextureFile on a
# 4096 x 4096 file and, in turns with it, the floor: reading the file into a
# fresh buffer and copying the image into another one (for Radiance HDR and
# OpenEXR the float values and their texels). For PNG, JPEG, WebP, GIF, TIFF
# and OpenEXR it also times our picture path and the format library's bare
# call on the file's bytes in memory (decode_ms, library_ms and their
# library_ratio), which get a row of their own.
LOADING_TARGETS = {"Bmp24File": ("24-bit BMP", 1.2, None),
                   "Rle8File": ("RLE8 BMP", 2.0, None),
                   "PngPhotoFile": ("PNG photo-like", None, "png_image"),
                   "PngNoiseFile": ("PNG noise + gradient", None, "png_image"),
                   "PngFlatFile": ("PNG flat", None, "png_image"),
                   "Jpeg444File": ("JPEG q90 4:4:4", None, "tjDecompress2"),
                   "Jpeg420File": ("JPEG q90 4:2:0", None, "tjDecompress2"),
                   "WebpFile": ("WebP q90", None, "WebPDecodeRGB"),
                   "GifFile": ("GIF 256 colours", None, "DGifGetLine + lookup"),
                   "TiffDeflateFile": ("TIFF Deflate", None, "TIFFReadEncodedStrip"),
                   "TiffRawFile": ("TIFF uncompressed", None, "TIFFReadEncodedStrip"),
                   "TiffOneStripFile": ("TIFF Deflate, one strip", None, "TIFFReadEncodedStrip"),
                   "QvxFile": ("QVX", 1.1, None),
                   "DdsRgbaFile": ("DDS RGBA 8", 1.5, None),
                   "KtxRgbaFile": ("KTX RGBA 8", 1.5, None),
                   "HdrFile": ("Radiance HDR run-length", 1.5, None),
                   "ExrFile": ("OpenEXR RGB half ZIP", None, "OpenEXR InputFile")}
LIBRARY_TARGET = 1.05


def loading_rows(runs):
    rows = []
    for picture, (label, target, library) in LOADING_TARGETS.items():
        name = "BM_Load_" + picture
        if name not in runs[0]["load"]:
            rows.append(Row("load %s 4096x4096: not in the loading benchmark" % label,
                            "", "", "", "", None))
            continue
        load_ms = "%.1f" % (median_of(runs, lambda r: r["load"][name]["ns"]) / 1e6)
        ratio = median_of(runs, lambda r: r["load"][name]["ratio"])
        rows.append(Row("load %s 4096x4096, ms" % label, load_ms,
                        "%.1f" % median_of(runs, lambda r: r["load"][name]["floor_ms"]),
                        "%.3f" % ratio, "" if target is None else "<= %.1f" % target,
                        None if target is None else ratio <= target))
        if library:
            ratio = median_of(runs, lambda r: r["load"][name]["library_ratio"])
            rows.append(Row("decode %s from memory, ms, against %s alone" % (label, library),
                            "%.1f" % median_of(runs, lambda r: r["load"][name]["decode_ms"]),
                            "%.1f" % median_of(runs, lambda r: r["load"][name]["library_ms"]),
                            "%.3f" % ratio, "<= %.2f" % LIBRARY_TARGET, ratio <= LIBRARY_TARGET))
    return rows


def named(records, name):
    """The record of benchmark name, whatever Google Benchmark appended to it
    ("/iterations:3")."""
    return next(r for n, r in records.items() if n == name or n.startswith(name + "/"))


def cube_rows(cube):
    """Cube maps from one picture, from one run of the cube benchmark (its own
    three iterations): what cutting a cross or resampling a panorama adds to
    the picture's decode."""
    cross, panorama = named(cube, "BM_CrossFaces"), named(cube, "BM_PanoramaFaces")
    return [
        Row("cube map: 16384x12288 PNG cross cut into 4096x4096 faces, ms",
            "%.0f" % cross["faces_ms"], "%.0f" % cross["decode_ms"],
            "%.3f" % cross["faces_over_decode"], "<= 0.2", cross["faces_over_decode"] <= 0.2),
        Row("  held while opening: cross + six faces, MiB", "%.0f" % cross["held_mib"], "", "", "",
            None),
        Row("cube map: 8192x4096 PNG panorama into six 2048x2048 faces, %d CPUs, ms"
            % len(os.sched_getaffinity(0)), "%.0f" % (panorama["ns"] / 1e6), "%.0f" % panorama["decode_ms"],
            "%.3f" % panorama["resample_over_decode"], "< 1.0",
            panorama["resample_over_decode"] < 1.0),
        Row("  the same on one core, ms; speed-up", "%.0f" % panorama["one_core_ms"], "",
            "%.2f" % panorama["speed_up"], "", None),
    ]


def display_rows(display):
    """Switching a display setting on a 4096 x 4096 picture with alpha: the
    frame that shows it against a frame alone (alpha, a channel, filtering,
    tiling in turns), and the first M, which builds the mip chain."""
    switch, first_m = named(display, "BM_SwitchOverFrame"), named(display, "BM_FirstMipmaps")
    return [
        Row("display setting switched on 4096x4096 RGBA, frame with it, ms",
            "%.2f" % switch["switch_ms"], "%.2f" % switch["frame_ms"],
            "%.3f" % switch["switch_over_frame"], "<= 2.0", switch["switch_over_frame"] <= 2.0),
        Row("  the first M: mip chain built and shown, ms", "%.0f" % first_m["first_m_ms"], "",
            "", "", None),
    ]


# The first frame of a BC7 DDS may cost at most a fifth more than reading
# its file and handing its blocks to the GL.
BLOCK_START_TARGET = 1.2


def block_rows(blocks):
    """A 4096 x 4096 BC7 DDS with its 13 mip levels: the file read, the
    blocks put on the cube and one frame drawn, against reading the file and
    every level's glCompressedTexImage2D, in turns (one run of ten), and the
    frame's own part."""
    first = named(blocks, "BM_Bc7DdsFirstFrame")
    if first.get("error_occurred"):
        return [Row("first frame of a 4096x4096 BC7 DDS: not measured, %s"
                    % first.get("error_message", ""), "", "", "", "", None)]
    return [
        Row("first frame of a 4096x4096 BC7 DDS with its mip chain, ms",
            "%.1f" % first["first_frame_ms"], "%.1f" % first["floor_ms"], "%.3f" % first["ratio"],
            "<= %.1f" % BLOCK_START_TARGET, first["ratio"] <= BLOCK_START_TARGET),
        Row("  the frame drawn in it, ms", "%.1f" % first["draw_ms"], "", "", "", None),
    ]


def core_rows(runs):
    """The viewer core's per-event math, as a share of one floor frame."""
    rows = []
    for name in sorted(runs[0]["core"]):
        ns = median_of(runs, lambda r: r["core"][name]["ns"])
        share = median_of(runs, lambda r: r["core"][name]["ns"] * r["spin", START_SIZE][1] / 1e9)
        rows.append(Row("core %s, ns" % name.replace("BM_", ""), "%.1f" % ns,
                        "%.0f" % median_of(runs, lambda r: 1e9 / r["spin", START_SIZE][1]),
                        "%.2e" % share, "", None))
    return rows


def renderer():
    try:
        out = subprocess.run(["glxinfo", "-B"], capture_output=True, text=True).stdout
    except OSError:
        return "unknown"
    fields = dict(line.split(": ", 1) for line in out.splitlines() if ": " in line)
    mesa = fields.get("OpenGL version string", "").rpartition(" Mesa ")[2]
    return "%s%s" % (fields.get("OpenGL renderer string", "unknown"),
                     ", Mesa " + mesa if mesa else "")


def machine():
    model = "unknown CPU"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return "%s, %d CPUs, %s %s" % (model, os.cpu_count(), platform.system(), platform.release())


def print_table(rows, runs):
    header = ["measurement", "texcube", "floor", "ratio", "target", ""]
    cells = [header] + [r.cells for r in rows]
    widths = [max(len(c[i]) for c in cells) for i in range(len(header))]
    print("texcube performance, %s" % datetime.date.today().isoformat())
    print("machine:  %s" % machine())
    print("renderer: %s (Xvfb)" % renderer())
    print("medians of %d runs, ratio taken within each run; floor: bench/reference (raw Xlib "
          "+ GLX) for spin, start-up, idle and memory," % runs)
    print("decoding the file and glTexImage2D over the old image for replace and a held PageDown "
          "(glTexImage2D alone for a picture read ahead),")
    print("reading the file and writing the image for load (or the format library's bare "
          "call on the file's bytes),")
    print("the picture's PNG decode for the cube maps (one run of three), a plain frame for the "
          "display switch,")
    print("the file read and glCompressedTexImage2D of every level for the BC7 DDS,")
    print("one reference frame at 325x306 (ns) for core, whose ratio is its share of that frame")
    print()
    for c in cells:
        print("  ".join(c[i].ljust(widths[i]) if i == 0 else c[i].rjust(widths[i])
                        for i in range(len(header))).rstrip())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--only", choices=["changes"],
                        help="the rows of picture changes alone")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="texcube-bench-") as work_dir:
        use_fresh_home(work_dir)
        programs = Programs(os.path.abspath(args.build_dir), work_dir)
        progress("generating pictures in %s" % work_dir)
        pictures = make_inputs(work_dir)
        if args.only == "changes":
            runs = []
            for i in range(args.runs):
                progress("run %d of %d" % (i + 1, args.runs))
                runs.append(measure_changes(programs, pictures))
            print_table(change_rows(runs), args.runs)
            return
        # Fresh binaries and libraries start from a cold page cache once;
        # that first start belongs to no row.
        start_up(programs, programs.viewer(pictures["bmp256"]))
        start_up(programs, programs.floor(pictures["bmp256"], idle=True))
        runs = []
        for i in range(args.runs):
            progress("run %d of %d" % (i + 1, args.runs))
            runs.append(measure_run(i, programs, pictures))
        progress("cube maps")
        cube = run_once(programs.cube_bench)
        display = run_once(programs.display_bench)
        blocks = run_once(programs.block_start_bench)
        rows = (whole_process_rows(runs) + change_rows(runs) + loading_rows(runs) +
                cube_rows(cube) + display_rows(display) + block_rows(blocks) + core_rows(runs))
    print_table(rows, args.runs)


if __name__ == "__main__":
    main()
