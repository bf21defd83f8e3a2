/*
 * Declares tuning-upload, which has the session's tunings upload the coefficient tables and
 * reports how many tables and bytes were sent.
 */
#include "CommandKit.h"

namespace corvid::cli {

Command TuningUploadCommand() {
    return Make<NoArguments>(
        "tuning-upload", Text::N("upload the note filters' coefficient tables"),
        Text::N("Uploads the 32 note filters' coefficient tables (640 bytes) after the\n"
                "pre-upload message, as Settings > Upload Tuning Data does."),
        {.needs = Needs::Pedal, .run = [](Context& context, NoArguments&) {
             const Result<std::size_t> uploaded = context.session().tunings().UploadTuningData();
             if (!uploaded) {
                 return Failed();
             }
             // The table count is tuningTables.size(), while the byte count is the value
             // UploadTuningData returned, not a product of the two.
             const auto tables = static_cast<int>(tuningTables.size());
             return Done(
                 QJsonObject{{"tables", tables}, {"bytes", static_cast<int>(uploaded.value)}},
                 Text::Phrase("Tuning data uploaded: %1 tables, %2 bytes",
                              {std::to_string(tables), std::to_string(uploaded.value)}) +
                     "\n");
         }});
}

} // namespace corvid::cli
