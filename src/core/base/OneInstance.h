#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;

namespace corvid {

// One editor at a time over one data folder: the first start listens on a local socket named
// after the folder; a later start hands its request (come to the front, or open a preset file)
// to it and ends.
class OneInstance : public QObject {
    Q_OBJECT
public:
    // What a later start asks of the running editor.
    struct Request {
        // A preset file to offer, or none: only come to the front.
        std::optional<std::filesystem::path> file;
    };

    // `dataFolder` names the socket, so each user (and each test's folder) has its own.
    explicit OneInstance(const QString& dataFolder);
    ~OneInstance() override;

    // Passes the request to an editor already running over the same folder; false when there is
    // none (or it did not take it within `waitMs`).
    bool HandOver(const Request& request, int waitMs = 2000) const;
    // Becomes the running editor: requests from later starts reach `take`. A socket left by an
    // editor that crashed is replaced; false when the socket cannot be made (the editor then runs
    // without it).
    bool Listen(std::function<void(const Request&)> take);

    const QString& Name() const { return name_; }

private:
    QString name_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace corvid
