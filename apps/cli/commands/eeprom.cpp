/*
 * Implements the eeprom command, whose read and erase verbs work on an address range of the
 * pedal's EEPROM. bind sets the default range, and erase's callback is the only place that clears
 * a.read. check parses both addresses and requires start not to come after end. prepare refuses an
 * erase off a terminal without --yes, and for read checks the output file. run either erases the
 * range, or reads it and saves the bytes or prints labelled lines.
 */
#include "CommandKit.h"

#include "link/HexMessage.h"

#include "devtools/EepromTools.h"
#include "session/Session.h"

namespace corvid::cli {

Command EepromCommand() {
    return Make<EepromArguments>(
        "eeprom", Text::N("read or erase a range of the pedal's EEPROM"),
        Text::N(
            "read: reads addresses N to M (default 0 to 16383) and prints the console's labelled\n"
            "lines, or writes the bytes to FILE. erase: erases N to M; since it cannot be undone\n"
            "it asks first on a terminal, and elsewhere needs --yes (exit 2 without). N and M are\n"
            "whole numbers from 0 to 65535, N not after M."),
        {.needs = Needs::Pedal,
         .bind =
             [](Grammar& g, CLI::App& sub, EepromArguments& a) {
                 sub.require_subcommand(1);
                 // The defaults are stored as text before parsing, so an option that is not given
                 // keeps them; ParseAddress reads the same text that a user would type.
                 a.start = "0";
                 a.end = std::to_string(EepromTools::kLastAddress);
                 CLI::App& read = g.Verb(sub, "read", Text::N("print or save addresses N to M"));
                 CLI::App& erase = g.Verb(sub, "erase", Text::N("erase addresses N to M"));
                 // The read verb has no callback, so reading relies on a.read's initial value.
                 erase.callback([&a] { a.read = false; });
                 // Both verbs bind --start and --end to the same two fields.
                 for (CLI::App* verbApp : {&read, &erase}) {
                     g.Valued(*verbApp, "--start", a.start,
                              Text::N("the first address (default 0)"), "N");
                     g.Valued(*verbApp, "--end", a.end, Text::N("the last address (default 16383)"),
                              "M");
                 }
                 g.Valued(read, "-o,--output", a.file,
                          Text::N("write the bytes to FILE (- for standard output)"), "FILE",
                          kFiles);
                 ForceFlag(read, a.force);
                 erase.add_flag("-y,--yes", a.yes, Text::N("do not ask"));
             },
         .check =
             [](EepromArguments& a) {
                 std::string error;
                 // End is parsed only when start parsed, so the error names the first bad address.
                 // An empty error means both passed: for example start 100 and end 50 parse, but
                 // they fail the order test below.
                 const auto first = EepromTools::ParseAddress(a.start, "Start address", error);
                 const auto last =
                     first ? EepromTools::ParseAddress(a.end, "End address", error) : std::nullopt;
                 if (first && last && *first > *last) {
                     error =
                         Text::Phrase("Start address %1 is after end address %2", {a.start, a.end});
                 }
                 return error;
             },
         .prepare = [](Context& context, EepromArguments& a) -> std::optional<Outcome> {
             // Erasing cannot be undone: asked on a terminal (the core's question), refused
             // elsewhere without --yes before the port is opened.
             if (!a.read && !a.yes && !context.OnTerminal()) {
                 return Failed(
                     Text::Phrase("erasing cannot be undone: add --yes to erase addresses %1 to %2",
                                  {a.start, a.end}),
                     kUsage);
             }
             // Only a read writes a file, so only a read is checked for replacing one.
             return a.read ? MayReplace(context, a.file, a.force) : std::nullopt;
         },
         .run =
             [](Context& context, EepromArguments& a) {
                 Session& session = context.session();
                 if (!a.read) {
                     // The original text of the addresses is passed on; the JSON takes the start
                     // and end that the erase reports.
                     const Result<EepromDump> erased = session.tools().EraseEeprom(a.start, a.end);
                     return erased ? Done(QJsonObject{{"start", erased.value.start},
                                                      {"end", erased.value.end}},
                                          Text::Phrase("Erased EEPROM addresses %1 to %2",
                                                       {a.start, a.end}) +
                                              "\n")
                                   : Failed();
                 }
                 const Result<EepromDump> read = session.tools().ReadEeprom(a.start, a.end);
                 // The progress display is ended before the result is checked, so it ends on
                 // failure too.
                 context.EndProgress();
                 if (!read) {
                     return Failed();
                 }
                 const EepromDump& eeprom = read.value;
                 if (!a.file.empty()) {
                     // The bytes are copied into a string for WriteOutput.
                     const std::string bytes(eeprom.bytes.begin(), eeprom.bytes.end());
                     std::string error;
                     if (!WriteOutput(a.file, bytes, error)) {
                         return Failed(Text::Phrase("Error saving file %1: %2", {a.file, error}));
                     }
                     Outcome written = Done(QJsonObject{{"file", Q(a.file)},
                                                        {"bytes", static_cast<int>(bytes.size())}},
                                            Text::Phrase("Read %1 bytes into %2",
                                                         {std::to_string(bytes.size()), a.file}) +
                                                "\n");
                     // The outcome is marked printed only when the file is standard input or
                     // output by IsStdio, so that the bytes stand there alone.
                     written.printed = IsStdio(a.file);
                     return written;
                 }
                 std::string text;
                 QJsonArray values;
                 // Each line's address is eeprom.start + k: with start 16, the third byte is
                 // labelled 18, followed by its value as two hex digits.
                 for (std::size_t k = 0; k < eeprom.bytes.size(); ++k) {
                     text += std::to_string(eeprom.start + k) + ":    " +
                             HexField(eeprom.bytes[k], 2) + "\n";
                     values.append(eeprom.bytes[k]);
                 }
                 return Done(QJsonObject{{"start", eeprom.start}, {"values", values}}, text);
             }});
}

} // namespace corvid::cli
