/*
 * Works out what the tuning tables do to a guitar's open strings. Each table's coefficients are
 * read back from its bytes. For each open string of a tuning, DeepestCut scans one group of tables
 * for the lowest gain at that string's frequency. FormatStringCut then turns each result into one
 * line of text.
 */
#include "tunings/TuningResponse.h"

#include <cmath>
#include <cstdio>

namespace corvid {

std::vector<ResponsePoint> TableResponse(const TuningTable& table, int points) {
    return FilterResponse(TableCoefficients(table), points);
}

std::vector<OpenString> OpenStrings(int tuning) {
    // MIDI notes: E2 40, A2 45, D3 50, G3 55, B3 59, E4 64.
    switch (tuning) {
    // Tunings 1 to 4 each give six strings, lowest first; any other value gives an empty list, so
    // StringCuts returns no lines.
    case 1:
        return {{"E2", 40}, {"A2", 45}, {"D3", 50}, {"G3", 55}, {"B3", 59}, {"E4", 64}};
    case 2:
        return {{"D2", 38}, {"A2", 45}, {"D3", 50}, {"G3", 55}, {"B3", 59}, {"E4", 64}};
    case 3:
        return {{"D2", 38}, {"A2", 45}, {"D3", 50}, {"G3", 55}, {"A3", 57}, {"D4", 62}};
    case 4:
        return {{"Eb2", 39}, {"Ab2", 44}, {"Db3", 49}, {"Gb3", 54}, {"Bb3", 58}, {"Eb4", 63}};
    default:
        return {};
    }
}

GroupCut DeepestCut(const TableGroup& group, double hz) {
    // If last is below first, the loop does not run and the result is 0 dB at group.first.
    // Otherwise the first table always replaces the seed, and a later table wins only when
    // strictly lower, so a tie keeps the lower table number.
    GroupCut deepest{0.0, group.first};
    for (std::size_t t = group.first; t <= group.last; ++t) {
        const double db = MagnitudeDb(TableCoefficients(tuningTables.at(t)), hz);
        if (t == group.first || db < deepest.db) {
            deepest = {db, t};
        }
    }
    return deepest;
}

std::vector<StringCut> StringCuts(int tuning, const TableGroup& group) {
    std::vector<StringCut> cuts;
    for (const OpenString& string : OpenStrings(tuning)) {
        const double hz = NoteFrequency(string.midiNote);
        cuts.push_back({string, hz, DeepestCut(group, hz)});
    }
    return cuts;
}

std::string FormatStringCut(const StringCut& cut) {
    // A cut that rounds away is no cut, not "-0.0".
    const double db = std::abs(cut.cut.db) < 0.05 ? 0.0 : cut.cut.db;
    char line[64];
    // The name is padded to three columns so that "E2" and "Eb2" line up; snprintf cuts the line
    // at 63 characters.
    std::snprintf(line, sizeof line, "%-3s %6.1f Hz %6.1f dB (table %zu)", cut.string.name.c_str(),
                  cut.hz, db, cut.cut.table);
    return line;
}

} // namespace corvid
