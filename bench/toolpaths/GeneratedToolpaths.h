#pragma once
// The generated toolpaths the speed measurements convert: the benchmark
// (bench_convert_toolpath) and the I/O limit script (bench/io_limit.sh, through
// make_bench_toolpath) write the same files.

#include <cstdint>
#include <filesystem>

namespace quorlan::bench {

/// Runs of 3-axis feed moves and 5-axis moves with slowly turning axes, about
/// `bytes` long (a whole number of records).
void WriteMixedToolpath(const std::filesystem::path& path, std::uint64_t bytes);

/// 5-axis feed moves whose axis swings between +10 and -10 degrees about y
/// (about ten GOTO/ per record under -F 2); `world` puts a coordinate system
/// first, for -W. At least `bytes` long.
void WriteSwingingToolpath(const std::filesystem::path& path, std::uint64_t bytes, bool world);

}  // namespace quorlan::bench
