/*
 * Implements the flash command, which upgrades the pedal's firmware through its bootloader. check
 * decides whether IMAGE names a file or a built-in image and derives a.name, whose last digit is
 * the version. run follows a fixed order before anything is erased. It checks the image, requires
 * a version, asks the user, and only then opens the port in upgrade mode. Flashing starts only
 * when the bootloader is ready, and the report is returned as JSON and as one line of text.
 */
#include "CommandKit.h"

#include "firmware/FirmwareUpgrade.h"
#include "session/Session.h"

#include <algorithm>
#include <filesystem>

namespace corvid::cli {

Command FlashCommand() {
    return Make<FlashArguments>(
        "flash", Text::N("upgrade the firmware through the bootloader"),
        Text::N(
            "Upgrades the pedal's firmware: connects in upgrade mode (the pedal must be in its\n"
            "bootloader), erases the flash, writes IMAGE (default: the built-in Firmware_5) in\n"
            "256-byte blocks, the version record (the version is the last digit of the image's\n"
            "name, or --firmware-version) and starts it. IMAGE is raw (.bin) or Intel HEX (.hex);\n"
            "one that is not a program for the pedal's chip, or a bootloader of another chip, is\n"
            "refused before anything is erased. Every step must be acknowledged; the first that "
            "is\n"
            "not ends the run (exit 1). When the port takes 8E1 and the bootloader answers Get, "
            "each\n"
            "step's bytes go in one write (the fast path) and every block is read back before the\n"
            "start (--no-verify skips it); else 8N1 with a pause after every byte, as --paced "
            "asks,\n"
            "read back only with --verify. It asks first on a terminal; elsewhere it needs --yes\n"
            "(exit 2 without)."),
        {.needs = Needs::Link,
         .bind =
             [](Grammar& g, CLI::App& sub, FlashArguments& a) {
                 g.Word(sub, "IMAGE", a.file,
                        Text::N("a firmware image (default: the built-in one)"), false, kFiles);
                 CLI::Option* verify = sub.add_flag("--verify", a.verify,
                                                    Text::N("read every block back and compare"));
                 // --verify and --no-verify cannot be given together.
                 sub.add_flag("--no-verify", a.noVerify, Text::N("do not read the blocks back"))
                     ->excludes(verify);
                 // CLI::Range limits the version to 0 through 255.
                 sub.add_option("--firmware-version", a.version,
                                Text::N("the version when IMAGE's name does not end in it"))
                     ->type_name("N")
                     ->check(CLI::Range(0, 255));
                 sub.add_flag("--paced", a.paced,
                              Text::N("8N1 with a pause after every byte, never 8E1"));
                 sub.add_flag("-y,--yes", a.yes, Text::N("do not ask"));
             },
         .check =
             [](FlashArguments& a) {
                 // A built-in image by its name, where no file has that name.
                 std::error_code error;
                 // Built-in names are matched without regard to case.
                 const auto& images = FirmwareUpgrade::firmwareImages;
                 const auto builtIn =
                     std::find_if(images.begin(), images.end(),
                                  [&](const auto& n) { return Lower(n) == Lower(a.file); });
                 // A real file with a built-in image's name wins. The error_code form of exists
                 // does not throw, and when it reports an error the name is taken as the built-in.
                 if (builtIn != images.end() && !std::filesystem::exists(a.file, error)) {
                     a.file.clear();
                 }
                 // When a.file is empty, a.name is the built-in's own spelling, or the first image
                 // when no IMAGE was given. Otherwise a.name is the file's stem, so
                 // "builds/fw_7.hex" gives "fw_7".
                 a.name = a.file.empty() ? (builtIn != images.end() ? *builtIn : images.front())
                                         : std::filesystem::path(a.file).stem().string();
                 return std::string();
             },
         .run =
             [](Context& context, FlashArguments& a) {
                 using ReadBack = FlashRequest::ReadBack;
                 // With --verify the blocks are always read back and with --no-verify never; with
                 // neither flag the choice is left to the upgrade's own default.
                 const FlashRequest request{.image = a.name,
                                            .file = a.file,
                                            .readBack = a.verify     ? ReadBack::Always
                                                        : a.noVerify ? ReadBack::Never
                                                                     : ReadBack::Default,
                                            .version = a.version};
                 Session& session = context.session();
                 // A file that cannot be flashed is said before the pedal is touched.
                 if (const Result<std::uint32_t> image =
                         session.firmware().CheckFirmwareImage(request);
                     !image) {
                     return Failed(image.reason);
                 }
                 // The file first, then its name: the version record needs a version.
                 if (!a.version && (a.name.empty() ||
                                    std::isdigit(static_cast<unsigned char>(a.name.back())) == 0)) {
                     return Failed(Text::Phrase("the image's name must end in its version digit "
                                                "(or add --firmware-version N): %1",
                                                {a.name}),
                                   kUsage);
                 }
                 // The pedal's firmware is replaced: asked before the bootloader is even spoken to.
                 if (!context.Ask(
                         Text::Phrase("Upgrade the pedal's firmware with %1?", {a.name}))) {
                     // A refusal ends with kFailed on a terminal and with kUsage elsewhere, which
                     // matches the exit 2 that the help gives for a run without --yes.
                     return Failed({}, context.OnTerminal() ? kFailed : kUsage);
                 }
                 // The port is opened only after the answer, with a.paced passed on.
                 context.Open(true, a.paced);
                 const Result<FlashReport> flashed = context.BootloaderReady()
                                                         ? session.firmware().FlashFirmware(request)
                                                         : Result<FlashReport>::Refused("");
                 // The progress display is ended before the result is checked.
                 context.EndProgress();
                 if (!flashed) {
                     return Failed();
                 }
                 const FlashReport& report = flashed.value;
                 // The verified flag chooses whether the sentence ends in "verified"; the JSON
                 // carries every field of the report.
                 return Done(
                     QJsonObject{{"image", Q(a.name)},
                                 {"path", Q(report.path)},
                                 {"bytes", static_cast<int>(report.bytes)},
                                 {"blocks", report.blocks},
                                 {"firmwareVersion", report.firmwareVersion},
                                 {"verified", report.verified},
                                 {"runningVersion", report.runningVersion}},
                     Text::Fill(report.verified
                                    ? Text::tr("%1 written: %2 bytes in %3 blocks, version %4, "
                                               "verified")
                                    : Text::tr("%1 written: %2 bytes in %3 blocks, version %4"),
                                {a.name, std::to_string(report.bytes),
                                 std::to_string(report.blocks),
                                 std::to_string(report.firmwareVersion)})
                             .toStdString() +
                         "\n");
             }});
}

} // namespace corvid::cli
