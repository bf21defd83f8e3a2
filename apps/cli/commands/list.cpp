/*
 * Defines the list command: it asks the session's link for the FTDI bridges found and reports each
 * one as a description, serial number and port, both as a tab-separated text line and as a JSON
 * object.
 */
#include "CommandKit.h"

#include "session/Session.h"

namespace corvid::cli {

Command ListCommand() {
    return Make<NoArguments>(
        "list", Text::N("the FTDI bridges found"),
        Text::N("Lists the FTDI bridges found: description, serial number and port."),
        {.needs = Needs::Link, .run = [](Context& context, NoArguments&) {
             const Result<std::vector<FoundDevice>> found = context.session().link().ListDevices();
             if (!found) {
                 // A failed search ends with Failed() and no reason of its own.
                 return Failed();
             }
             QJsonArray devices;
             std::string text = found.value.empty() ? Text::Phrase("No device found") + "\n" : "";
             for (std::size_t index = 0; index < found.value.size(); ++index) {
                 const FoundDevice& device = found.value[index];
                 // The port comes from the device's position in the found list: index picks it,
                 // not the device itself.
                 const std::string port = context.PortName(index);
                 devices.append(QJsonObject{{"description", Q(device.description)},
                                            {"serialNumber", Q(device.serialNumber)},
                                            {"port", Q(port)}});
                 text += device.description + "\t" + device.serialNumber + "\t" + port + "\n";
             }
             return Done(QJsonObject{{"devices", devices}}, text);
         }});
}

} // namespace corvid::cli
