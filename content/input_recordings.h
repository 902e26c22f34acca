// Recorded pointer tracks that a cut-scene plays on one of its actors: the actor
// turns to face each recorded point when its time comes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct RecordingSample {
    std::uint32_t event = 0;  // 0 a pointer position; 1 to 4 occur too and are passed over
    float time = 0.0f;        // seconds from the start of the recording shot
    float x = 0.0f;           // for event 0 the world point to face
    float y = 0.0f;
};

struct InputRecording {
    std::string_view name;  // ends in ".xml"
    std::vector<RecordingSample> samples;  // in ascending order of time
};

// The four recordings, in table order.
extern const std::vector<InputRecording> inputRecordings;

// The recording whose name has exactly these bytes; null when none has.
const InputRecording* findInputRecording(std::string_view name);
