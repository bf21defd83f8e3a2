/*
 * Builds a windowless Session over the fixture's emulated driver, scripted dialogs, virtual clock,
 * recording log and a temporary Documents folder, and gives tests helpers to call in order.
 * Connect starts the session, selects the first algorithm and opens the link. WritePreset puts a
 * preset file into the session's preset folder, and Messages reads back what the pedal framed. The
 * destructor fails the test for every byte run the pedal could not interpret.
 */
#include "support/CoreFixture.h"

#include "link/HexMessage.h"
#include "presets/Presets.h"

#include <gtest/gtest.h>

namespace corvid::testing {

// The members used here are declared before `session`, so they are built first and outlive it. The
// one PlainViews object fills all nine view slots.
CoreSession::CoreSession(bool watchDevices, bool emulatedPedal)
    : session(SessionEnvironment{.driver = driver,
                                 .clock = clock,
                                 .dialogs = dialogs,
                                 .log = log,
                                 .documents = documents.path().toStdString(),
                                 .watchDevices = watchDevices,
                                 .emulatedPedal = emulatedPedal},
              SessionViews{views, views, views, views, views, views, views, views, views}) {}

std::filesystem::path CoreSession::WritePreset(const std::string& path,
                                               const PresetValues& values) {
    // The file is built from a ParameterSet, so each of the parameterCount slots is copied into
    // one first.
    ParameterSet parameters;
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        parameters.Value(slot) = values[slot];
    }
    const std::filesystem::path file = session.presets().PresetFolder() / path;
    // Nested folders in `path` are made too: "a/b/x" creates a and b. Folders that already exist
    // are left as they are.
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    // EXPECT rather than ASSERT: a failed write is recorded with its error text, and the path is
    // still returned.
    EXPECT_TRUE(WritePresetBytes(file, BuildPresetText(parameters), error)) << error;
    return file;
}

CoreSession::~CoreSession() {
    // The pedal is asked at the current virtual time, so the check covers everything received up
    // to the session's end.
    for (const std::vector<std::uint8_t>& bytes : pedal().Unexpected(clock.NowMs())) {
        ADD_FAILURE() << "the pedal got bytes it does not understand: "
                      << BytesToHex(bytes.data(), bytes.size(), " ");
    }
}

void CoreSession::Connect() {
    // ASSERT_TRUE returns from this void function on failure, so after a failed start no algorithm
    // is selected and no connection is tried.
    ASSERT_TRUE(session.Start());
    // front() needs at least one algorithm to be listed once the session has started.
    session.parameters().SelectAlgorithm(session.parameters().Algorithms().front());
    ASSERT_TRUE(session.link().Connect());
}

std::vector<std::vector<std::uint8_t>> CoreSession::Messages() {
    std::vector<std::vector<std::uint8_t>> all;
    for (const EmulatedPedal::Message& message : pedal().Messages(clock.NowMs())) {
        all.push_back(message.bytes);
    }
    return all;
}

} // namespace corvid::testing
