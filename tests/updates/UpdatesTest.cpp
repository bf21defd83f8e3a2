/*
 * Tests the start-up check for a newer version, the menus and notices it updates, the effect
 * information page, and the command-line version check, all against a local web site. LocalSite is
 * a loopback HTTP server that answers every request with a status and body the test sets, or stays
 * silent. RunCheck builds a fresh editor aimed at that site, moves its fake clock past the start
 * delay (and past the timeout for a silent site), and waits in real time for the check to finish.
 * It then collects the menu text, the notice's visibility, the dialog messages and the last log
 * line. The command-line test runs the built program as a child process while this process's event
 * loop serves the site.
 */
#include "support/Fixtures.h"
#include "updates/EffectInfo.h"
#include "updates/TformNewVersionMsg.h"
#include "updates/VersionCheck.h"
#include "updates/tformFXInfo.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;

// A web site on 127.0.0.1 that answers every request with one status and body, or not at all.
class LocalSite : public QTcpServer {
public:
    // Port 0 lets the system pick a free port; serverPort() then reports it, so tests never
    // collide on a fixed port.
    LocalSite() {
        listen(QHostAddress::LocalHost, 0);
        // One newConnection signal may stand for several queued connections, so the loop drains
        // them all.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                // The socket is the connection's context object, so this handler goes away with
                // the socket. Each batch of bytes read is answered, so a request is taken to
                // arrive in one piece.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The raw bytes, request line included, are kept across every check run on
                    // this site; ComparesVersionsAsVersions reads the first one.
                    requests << socket->readAll();
                    // A silent site reads the request and never answers or closes, so only the
                    // version check's own timeout can end it.
                    if (silent) {
                        return;
                    }
                    // Content-Length is the body's size and the connection closes after it. For
                    // example, status "404 Not Found" and body "1.5" give a reply line "HTTP/1.1
                    // 404 Not Found" and length 3.
                    socket->write("HTTP/1.1 " + status +
                                  "\r\nContent-Length: " + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    // Plain http on the loopback address with the chosen port; the version check accepts this
    // address, while OnlyHttpsLeavesTheMachine shows a non-https address on another host being
    // refused.
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(serverPort()); }

    // The status line's code and reason, sent as given; "503" alone stands for a reply with no
    // reason phrase.
    QByteArray status = "200 OK";
    QByteArray body;
    bool silent = false;
    // Every request this site has read, in arrival order, across all checks that used it.
    QList<QByteArray> requests;
};

// What one check leaves behind: the menu entry's text, whether the new-version notice is visible,
// the messages shown in dialogs, and the last log line (empty when nothing was logged).
struct Outcome {
    std::string menu;
    bool notice;
    std::vector<std::string> messages;
    std::string lastLog;
};

// Starts an editor over the site, lets the start-up second pass and waits for the check.
Outcome RunCheck(LocalSite& site, const std::string& showSetting = "") {
    // The set-up lambda runs on the editor before it starts, so the web address and the start-up
    // setting file are in place before the check is scheduled.
    TestEditor t([&](TestEditor& e) {
        e.webBase = site.Base();
        if (!showSetting.empty()) {
            // The setting file sits in the editor's data folder under the user's documents; an
            // empty showSetting writes no file at all.
            const fs::path folder = fs::path(e.Documents()) / "KALVO" / "Corvid MK3";
            fs::create_directories(folder);
            std::ofstream(folder / "ShowMessageVersionAtStartup.txt") << showSetting;
        }
    });
    VersionCheck& check = t.modules().updates;
    // Nothing may be asked before the start delay has passed on the fake clock.
    EXPECT_FALSE(check.finished);
    // The fake clock is moved, not waited on, so the start delay costs no real time.
    t.clock.Sleep(VersionCheck::kStartDelayMs);
    if (site.silent) {
        QTest::qWait(100); // the request is out; the answer never comes
        // After the request is out, moving the clock by the timeout is what ends a check that
        // never gets an answer.
        t.clock.Sleep(VersionCheck::kTimeoutMs);
    }
    // The network reply arrives through the real event loop, so this waits up to 5000 ms of real
    // time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return check.finished; }, 5000));
    return {t.main().menuNewAppVersion->text().toStdString(),
            t.editor->formNewVersionMsg->isVisible(), t.dialogs.messages,
            t.LogLines().empty() ? std::string() : t.LogLines().back()};
}

TEST(VersionCheck, ComparesVersionsAsVersions) {
    struct Case {
        QByteArray body;
        std::string menu;
        bool notice;
    };
    const std::vector<Case> cases = {
        {"1.5", "New version available: 1.5", true},
        {"1.4", "No update available", false},
        {"1.10", "New version available: 1.10", true},
        {"1.3.9", "No update available", false},
        {"1.5\r\n", "New version available: 1.5", true},
        {" 2 ", "New version available: 2", true},
        {"1.4.0", "No update available", false},
        {"1.4.0.1", "New version available: 1.4.0.1", true},
    };
    LocalSite site;
    // One site serves every case; only its body changes, and each RunCheck builds a fresh editor.
    for (const Case& c : cases) {
        site.body = c.body;
        const Outcome outcome = RunCheck(site);
        EXPECT_EQ(outcome.menu, c.menu) << c.body.toStdString();
        EXPECT_EQ(outcome.notice, c.notice) << c.body.toStdString();
        EXPECT_TRUE(outcome.messages.empty());
    }
    // The request path is checked on the first request the site saw.
    ASSERT_FALSE(site.requests.isEmpty());
    EXPECT_TRUE(site.requests.front().startsWith("GET /download/corvid-editor-version.php "));
    // The same 1.4 the cases are compared against.
    EXPECT_EQ(GetEditorVersion(), "1.4");
}

TEST(VersionCheck, ABadAnswerFailsQuietly) {
    struct Case {
        QByteArray status;
        QByteArray body;
        std::string log;
    };
    // The reply limit is 32 bytes: "1.22.333.4444.55555.666666.77777" is exactly 32 and is a
    // version, one more digit makes 33 and is refused, and "1.5" with 29 spaces is 32 bytes that
    // trim to "1.5". An empty reply and doubled dots are refused too.
    const std::vector<Case> cases = {
        {"200 OK", "abc", "Version check failed: the reply is not a version: \"abc\""},
        {"200 OK", "1.22.333.4444.55555.666666.77777", ""}, // 32 bytes: still a version
        {"200 OK", "1.22.333.4444.55555.666666.777777",
         "Version check failed: the reply is over 32 bytes, not a version"},
        {"200 OK", "1.5" + QByteArray(130, ' ') + "x",
         "Version check failed: the reply is over 32 bytes, not a version"},
        {"200 OK", "1.5" + QByteArray(29, ' '), ""},
        {"200 OK", "1234567890",
         "Version check failed: the reply is not a version: \"1234567890\""},
        {"200 OK", "", "Version check failed: the reply is empty"},
        {"200 OK", "1..5", "Version check failed: the reply is not a version: \"1..5\""},
    };
    LocalSite site;
    for (const Case& c : cases) {
        site.status = c.status;
        site.body = c.body;
        const Outcome outcome = RunCheck(site);
        EXPECT_TRUE(outcome.messages.empty()) << c.body.toStdString();
        if (c.log.empty()) {
            // An accepted answer shows in the menu trimmed, with no log line checked.
            EXPECT_EQ(outcome.menu, "New version available: " + c.body.trimmed().toStdString());
        } else {
            // A refused answer leaves the menu's label with nothing after it, and the reason is
            // the last log line; no dialog is shown in either case.
            EXPECT_EQ(outcome.menu, "New version available:") << c.body.toStdString();
            EXPECT_EQ(outcome.lastLog, c.log);
        }
    }
}

TEST(VersionCheck, AnErrorStatusIsShownAndTheCheckEnds) {
    LocalSite site;
    // An error status is checked with a body that would otherwise be a newer version, so the
    // status alone decides.
    site.status = "404 Not Found";
    site.body = "1.5";
    const Outcome outcome = RunCheck(site);
    // An error status is the one failure here that shows a dialog, worded from the reason phrase.
    EXPECT_EQ(outcome.messages, std::vector<std::string>{"Error: Not Found"});
    EXPECT_EQ(outcome.lastLog, "wew");
    EXPECT_EQ(outcome.menu, "New version available:");
    // A status without a reason phrase (as HTTP/2 sends them) is named by its code.
    site.status = "503";
    EXPECT_EQ(RunCheck(site).messages, std::vector<std::string>{"Error: 503"});
}

TEST(VersionCheck, GivesUpAfterTenSecondsAndOnAnUnreachableSite) {
    LocalSite site;
    // The site reads the request and never answers.
    site.silent = true;
    Outcome outcome = RunCheck(site);
    EXPECT_EQ(outcome.lastLog, "Version check failed: no answer within 10 s");
    EXPECT_TRUE(outcome.messages.empty());

    // The port is learnt first, then the server is closed, so connecting to it is refused at once.
    LocalSite closed;
    const std::string base = closed.Base();
    closed.close(); // nothing listens there any more
    TestEditor t([&](TestEditor& e) { e.webBase = base; });
    t.clock.Sleep(VersionCheck::kStartDelayMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.modules().updates.finished; }, 5000));
    // rfind with position 0 only matches at the start, so this checks the line begins with the
    // failure prefix whatever reason follows.
    EXPECT_EQ(t.LogLines().back().rfind("Version check failed: ", 0), 0u);
    // An unreachable site, like a timeout, is only logged: no dialog.
    EXPECT_TRUE(t.dialogs.messages.empty());
}

TEST(VersionCheck, OnlyHttpsLeavesTheMachine) {
    // A non-https address that is not the loopback site is refused without any connection.
    TestEditor t([](TestEditor& e) { e.webBase = "http://www.kalvo.example"; });
    t.clock.Sleep(VersionCheck::kStartDelayMs);
    // Finished right at the start delay, with no real wait, because nothing was sent.
    EXPECT_TRUE(t.modules().updates.finished);
    EXPECT_EQ(t.LogLines().back(),
              "Version check failed: the address is not https: http://www.kalvo.example");
}

// And the programs can speak it: a TLS backend is there (OpenSSL on Linux; on Windows Schannel,
// linked into the programs with the static Qt).
TEST(VersionCheck, TheProgramsSpeakTls) {
    // The names of the TLS backends Qt can load, printed with any failure.
    const QStringList backends = QSslSocket::availableBackends();
    EXPECT_TRUE(QSslSocket::supportsSsl()) << backends.join(", ").toStdString();
#ifdef _WIN32
    // On Windows the system TLS backend must be among them.
    EXPECT_TRUE(backends.contains("schannel")) << backends.join(", ").toStdString();
#endif
}

TEST(VersionCheck, NoInTheSettingOnlyChangesTheMenu) {
    LocalSite site;
    site.body = "1.5";
    // "NO" is written to the start-up setting file before the editor starts.
    const Outcome outcome = RunCheck(site, "NO");
    EXPECT_EQ(outcome.menu, "New version available: 1.5");
    // The menu still names the newer version; only the notice stays hidden.
    EXPECT_FALSE(outcome.notice);
}

TEST(InfoMenu, LogsTheVersionAndOpensTheContactPage) {
    // An https web base, used for the support page's address.
    TestEditor t([](TestEditor& e) { e.webBase = "https://www.kalvo.example"; });
    EXPECT_EQ(t.main().menuAppVersion->text(), "Editor Version:  1.4");
    EXPECT_FALSE(t.main().menuQuickStart->isVisible());
    // Each time the Info menu is about to show, the version is logged once, so two emits give two
    // lines.
    emit t.main().menuInfo->aboutToShow();
    emit t.main().menuInfo->aboutToShow();
    EXPECT_EQ(t.LogLines(),
              (std::vector<std::string>{"current app version: 1.4", "current app version: 1.4"}));
    // The support entry opens the web base's contact page and adds no log line.
    t.main().menuSupport->trigger();
    EXPECT_EQ(t.opened, std::vector<std::string>{"https://www.kalvo.example/contact-us/"});
    EXPECT_EQ(t.LogLines().size(), 2u);
}

TEST(NewVersionNotice, IsCentredOnTheMainWindowAndNotModal) {
    LocalSite site;
    // 9.0 is newer than the editor's 1.4, so the notice is shown.
    site.body = "9.0";
    TestEditor t([&](TestEditor& e) { e.webBase = site.Base(); });
    // The main window is shown first, so it has a geometry to centre the notice on.
    t.editor->Show();
    t.clock.Sleep(VersionCheck::kStartDelayMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.modules().updates.finished; }, 5000));
    TformNewVersionMsg& notice = *t.editor->formNewVersionMsg;
    ASSERT_TRUE(notice.isVisible());
    EXPECT_FALSE(notice.isModal());
    EXPECT_EQ(notice.windowTitle(), "New Version");
    EXPECT_EQ(notice.size(), QSize(268, 141));
    // Centred, to the pixel the halves round to.
    EXPECT_LE(
        (notice.frameGeometry().center() - t.main().frameGeometry().center()).manhattanLength(), 2);
    EXPECT_EQ(notice.CheckBox1->text(), "Don't Show This Message Again");
    // Download opens the download page and closes the notice; Close only closes it.
    notice.btnDownload->click();
    EXPECT_EQ(t.opened, std::vector<std::string>{site.Base() + "/download/"});
    EXPECT_FALSE(notice.isVisible());
    // The notice can be shown again after Download has hidden it.
    t.main().ShowNewVersionNotice();
    ASSERT_TRUE(notice.isVisible());
    notice.btnClose->click();
    EXPECT_FALSE(notice.isVisible());
    // Close added no page to the opened list.
    EXPECT_EQ(t.opened.size(), 1u);
}

TEST(EffectInfo, TheEffectPageListsEveryParameter) {
    TestEditor t;
    // Selecting the first effect and clicking it is what makes the information button visible.
    QListWidget* list = t.main().lstEffects;
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    ASSERT_FALSE(t.main().btnGetFXInfo->isHidden());
    t.main().btnGetFXInfo->click();
    tformFXInfo& info = *t.editor->formFXInfo;
    ASSERT_TRUE(info.isVisible());
    // The title names the selected effect.
    EXPECT_EQ(info.windowTitle(), "Corvid MK3 0008");
    EXPECT_EQ(info.size(), QSize(335, 480));
    const QString text = info.WebBrowser1->toPlainText();
    // Every row of the parameter table must appear by name on the page.
    for (const ParameterInfo& parameter : parameterTable) {
        EXPECT_TRUE(text.contains(parameter.name)) << parameter.name;
    }
    EXPECT_TRUE(text.contains("0 to 24 steps")); // Low Pass, from the table's scale
    // An effect name that is not known gives no page.
    EXPECT_FALSE(EffectInfoPage("No_Such_Effect"));
}

// The page says "It can be put on a control." of exactly the five parameters the controls take,
// and of none of the ten set on the pedal itself.
TEST(EffectInfo, SaysWhichParametersCanBePutOnAControl) {
    // The page's parameter section as HTML, each parameter in a paragraph that starts with its
    // name in bold.
    const std::string html = ParameterSectionHtml();
    const std::set<std::string> onControls = {"Input Level", "1st Harmonic Pitch", "Wave Clip",
                                              "Dominant Note Cut", "High Notes Cut"};
    std::set<std::string> said;
    for (const ParameterInfo& parameter : parameterTable) {
        // A parameter's paragraph runs from its bold name to the next closing paragraph tag; the
        // sentence is looked for only there.
        const std::size_t start = html.find("<p><b>" + std::string(parameter.name) + "</b>");
        ASSERT_NE(start, std::string::npos) << parameter.name;
        const std::string paragraph = html.substr(start, html.find("</p>", start) - start);
        if (paragraph.find("It can be put on a control.") != std::string::npos) {
            said.insert(parameter.name);
        }
    }
    // The set of parameters whose paragraph says it must equal exactly these five names.
    EXPECT_EQ(said, onControls);
}

// What a program printed, its lines ended as on Linux (Windows ends them CR LF).
std::string Printed(const QByteArray& bytes) {
    // Carriage returns are removed, so "a\r\nb\r\n" compares as "a\nb\n" on every platform.
    return QString::fromUtf8(bytes).remove('\r').toStdString();
}

TEST(CliVersion, PrintsTheVersionAndChecksTheSite) {
    LocalSite site;
    site.body = "1.5";
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The web-base environment variable points the child program at the local site.
    environment.insert("CORVID_WEB_BASE", QString::fromStdString(site.Base()));
    cli.setProcessEnvironment(environment);
    // The path of the built command-line program comes from a build-time definition.
    cli.start(CORVID_CLI, {"version", "--check"});
    // The site answers from this process's event loop, so keep it running while waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cli.state() == QProcess::NotRunning; }, 10000));
    // Exit 0 when the site answered, with a newer version named after the version line.
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_EQ(Printed(cli.readAllStandardOutput()),
              "Corvid Editor 1.4.0\nNew version available: 1.5\n");

    // The same site now answers with text that is not a version.
    site.body = "abc";
    cli.start(CORVID_CLI, {"version", "--check"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return cli.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(cli.exitCode(), 1); // it could not check
    // Standard output still carries the version line; the failure goes to standard error alone.
    EXPECT_EQ(Printed(cli.readAllStandardOutput()), "Corvid Editor 1.4.0\n");
    EXPECT_EQ(Printed(cli.readAllStandardError()),
              "corvid-cli: Version check failed: the reply is not a version: \"abc\"\n");
}

} // namespace
} // namespace corvid::testing
