/*
 * Checks the four input recordings: lookup by full file name, the single sample of each
 * headquarters track, and the shape of the two tutorial tracks. For the tutorial tracks, it checks
 * sample count, first and last sample, counts per event code, time order, and the times of event
 * 4. Each sample holds an event code, a time and a position; the tests expect event 0 to carry a
 * position and events 2 and up to sit at (0, 0).
 */
#include "content/input_recordings.h"

#include <gtest/gtest.h>

#include <map>

// findInputRecording returns an address inside inputRecordings in the listed order; the ".xml"
// suffix is part of the name and case matters.
TEST(InputRecordings, FoundByTheirFullNamesOnly) {
    ASSERT_EQ(inputRecordings.size(), 4u);
    const char* names[] = {"hq-blueaimright.xml", "hq-greenaimleft.xml", "tutorial1.xml", "tutorial2.xml"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(findInputRecording(names[i]), &inputRecordings[i]) << names[i];
    for (const char* name : {"hq-blueaimright", "", "HQ-BLUEAIMRIGHT.XML", "tutorial3.xml"})
        EXPECT_EQ(findInputRecording(name), nullptr) << name;
}

// Each track is a single event 0 sample at time 0, and the two differ only in x, 1850.53 against
// 0.53, with the same y.
TEST(InputRecordings, HeadquartersTracksTurnOnce) {
    const InputRecording& right = *findInputRecording("hq-blueaimright.xml");
    const InputRecording& left = *findInputRecording("hq-greenaimleft.xml");
    ASSERT_EQ(right.samples.size(), 1u);
    ASSERT_EQ(left.samples.size(), 1u);
    EXPECT_EQ(right.samples[0].event, 0u);
    EXPECT_EQ(right.samples[0].time, 0.0f);
    EXPECT_EQ(right.samples[0].x, 1850.53f);
    EXPECT_EQ(right.samples[0].y, 341.58f);
    EXPECT_EQ(left.samples[0].x, 0.53f);
    EXPECT_EQ(left.samples[0].y, 341.58f);
}

// Times in order from the first to the last; the counts of each event; pointer
// samples first; keys at no point.
TEST(InputRecordings, TutorialTracksKeepTheirShape) {
    // events maps an event code to its count; for tutorial1, 971 + 7 + 1 + 1 makes the 980
    // samples.
    struct Row {
        const char* name;
        std::size_t samples;
        float firstTime, lastTime, firstX, firstY;
        std::map<std::uint32_t, int> events;
    };
    for (const Row& row : {Row{"tutorial1.xml", 980, 2.33f, 34.317f, 395.07056f, 243.6899f, {{0, 971}, {1, 7}, {2, 1}, {3, 1}}},
                           Row{"tutorial2.xml", 175, 2.748f, 12.768f, 643.15985f, 342.25964f, {{0, 173}, {4, 2}}}}) {
        const std::vector<RecordingSample>& samples = findInputRecording(row.name)->samples;
        ASSERT_EQ(samples.size(), row.samples) << row.name;
        EXPECT_EQ(samples.front().event, 0u);
        EXPECT_EQ(samples.front().time, row.firstTime);
        EXPECT_EQ(samples.front().x, row.firstX);
        EXPECT_EQ(samples.front().y, row.firstY);
        EXPECT_EQ(samples.back().time, row.lastTime);
        std::map<std::uint32_t, int> events;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            ++events[samples[i].event];
            // Equal neighbouring times pass, so several samples may share one moment.
            if (i > 0) EXPECT_LE(samples[i - 1].time, samples[i].time) << row.name << " " << i;
            if (samples[i].event >= 2) EXPECT_TRUE(samples[i].x == 0 && samples[i].y == 0) << row.name << " " << i;
        }
        EXPECT_EQ(events, row.events) << row.name;
    }
    const std::vector<RecordingSample>& second = findInputRecording("tutorial2.xml")->samples;
    std::vector<float> grenades;
    for (const RecordingSample& sample : second)
        if (sample.event == 4) grenades.push_back(sample.time);
    // Both event 4 times must match the stored floats exactly, in this order.
    EXPECT_EQ(grenades, (std::vector<float>{3.605f, 10.736f}));
}
