// Well-formed message bodies with seeded random contents, for testing the codec and whatever stands behind it.
#pragma once

#include "Network/Protocol/MessageIds.h"

#include <string>
#include <vector>

struct RandomBodyOptions {
    /// Lets counts reach and pass their array's capacity, or be negative where that is legal, and texts fill their
    /// field. Bodies can then reach megabytes; otherwise counts stay below 4 and texts short.
    bool extremes = true;
    /// Mixed into the 64-bit fields, so that some messages name objects that exist. All other ids are unknown ones.
    std::vector<uint64_t> knownGuids;
    /// Mixed into the text fields in the same way.
    std::vector<std::string> knownTexts;
};

/// A body that decodes as the message of `header`; the same one for the same arguments. Empty for unknown ids.
std::string RandomBody(const Proto::Message& header, uint32_t seed, const RandomBodyOptions& options = {});
