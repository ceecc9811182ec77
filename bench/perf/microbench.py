"""Google Benchmark programs run from the table, one run per table run."""

import json
import subprocess

NS_PER_UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def run_once(binary, benchmark_filter=None):
    """name -> that benchmark's JSON record, with its real time per
    iteration in ns added as "ns"; "/manual_time" is cut from the names."""
    argv = [binary, "--benchmark_format=json"]
    if benchmark_filter:
        argv.append("--benchmark_filter=" + benchmark_filter)
    result = subprocess.run(argv, capture_output=True, text=True, check=True)
    records = {}
    for b in json.loads(result.stdout)["benchmarks"]:
        b["ns"] = b["real_time"] * NS_PER_UNIT[b["time_unit"]]
        records[b["name"].replace("/manual_time", "")] = b
    return records
