#pragma once
// Pages of quorlan-preview for the tests, and what only the tests take from
// them (tools/preview/PageReading.h takes the rest apart).

#include <cstddef>
#include <string>

#include "tools/preview/PageReading.h"
#include "tools/preview/page/PageOutput.h"

namespace quorlan {

namespace pagetest {

/// The page quorlan-preview writes for the file, with quorlan's switches for an INC file.
std::string PageOf(const std::string& path, const std::string& switches = "", preview::DisplayLimits display = {},
                   preview::TextLimits text = {});
/// The page of APT text, written to a file of its own first.
std::string PageOfApt(const std::string& apt, preview::DisplayLimits display = {}, preview::TextLimits text = {});

/// Raw deflate data from `offset` of `stream` on, decoded as far as it goes.
std::string InflateFrom(const std::string& stream, std::size_t offset);

std::size_t Count(const std::string& text, const std::string& part);

}  // namespace pagetest

}  // namespace quorlan
