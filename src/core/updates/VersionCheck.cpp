/*
 * Checks once whether the web site offers a newer editor. Start arms a delay timer, and its
 * handler sends one GET with a timeout timer beside it. WebRequestCompleted reads a short body,
 * parses it as a dotted version and compares it with the editor's own version. Every ending goes
 * through Finish, which sets finished and calls the OnFinished callback. A non-null reply_ marks a
 * request in flight, and the destructor aborts it.
 */
#include "updates/VersionCheck.h"

#include "base/Text.h"
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

namespace corvid {

std::string GetEditorVersion() {
    return CORVID_EDITOR_VERSION;
}

std::string ReleaseVersion() {
    return CORVID_RELEASE;
}

std::string WebBase() {
    const QByteArray overridden = qgetenv("CORVID_WEB_BASE");
    std::string base =
        overridden.isEmpty() ? std::string(CORVID_WEB_BASE) : overridden.toStdString();
    // Trailing slashes are dropped so that joining "/download/" or kEndpointPath gives a single
    // slash; a base ending in "//" loses both.
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base;
}

std::string ContactAddress(const std::string& webBase) {
    return webBase + "/contact-us/";
}

std::string DownloadAddress(const std::string& webBase) {
    return webBase + "/download/";
}

std::optional<QVersionNumber> ParseVersionBody(const QByteArray& body, std::string& reason) {
    // The whole body counts: a version padded or followed by more is not what the site sends.
    if (body.size() > VersionCheck::kMaxBodyBytes) {
        reason = "the reply is over " + std::to_string(VersionCheck::kMaxBodyBytes) +
                 " bytes, not a version";
        return std::nullopt;
    }
    const QByteArray text = body.trimmed();
    // Fields of at most nine digits: each must fit the version type's integers.
    static const QRegularExpression dotted(R"(^\d{1,9}(\.\d{1,9})*$)");
    if (!dotted.match(QString::fromLatin1(text)).hasMatch()) {
        reason = text.isEmpty() ? "the reply is empty"
                                : "the reply is not a version: \"" + text.toStdString() + "\"";
        return std::nullopt;
    }
    // The pattern has already matched the whole text, so every field here is digits.
    return QVersionNumber::fromString(QString::fromLatin1(text));
}

VersionCheck::VersionCheck(std::string webBase, const Settings& settings, Log& log,
                           Dialogs& dialogs, Clock& clock, UpdateView& view)
    : editorVersion(GetEditorVersion()), webBase_(std::move(webBase)), log_(log), dialogs_(dialogs),
      clock_(clock), view_(view), settings_(settings) {}

VersionCheck::~VersionCheck() {
    if (reply_ != nullptr) {
        // Abort makes the reply emit finished; disconnecting first keeps WebRequestCompleted from
        // running on an object being destroyed.
        reply_->disconnect(this);
        reply_->abort();
    }
}

void VersionCheck::Start() {
    // With an empty base no timer is made and finished never becomes true, so an OnFinished
    // callback is never called.
    if (webBase_.empty()) {
        return;
    }
    TimerCheckWebVersion =
        clock_.CreateTimer(kStartDelayMs, [this] { checkmostrecentversiononwebsite(); });
    TimerCheckWebVersion->Start();
}

void VersionCheck::checkmostrecentversiononwebsite() {
    if (TimerCheckWebVersion) {
        // The delay timer is stopped first, so it cannot call this handler again.
        TimerCheckWebVersion->Stop();
    }
    // A request already in flight, or a check that has already ended, makes a second call do
    // nothing.
    if (reply_ != nullptr || finished) {
        return;
    }
    const QUrl url(QString::fromStdString(webBase_ + kEndpointPath));
    // Only these two host spellings count as loopback; plain http to any other host fails the
    // check without sending a request.
    const bool loopback = url.host() == "127.0.0.1" || url.host() == "localhost";
    if (url.scheme() != "https" && !(url.scheme() == "http" && loopback)) {
        Fail("the address is not https: " + webBase_);
        return;
    }
    // Kept in network_ so the manager outlives the request it makes.
    network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    // Never from https down to http, nor to another site's scheme.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::finished, this, [this] { WebRequestCompleted(); });
    // On timeout the reply is marked and aborted. The abort makes it emit finished, and
    // WebRequestCompleted tells a timeout from other endings by this property.
    timeout_ = clock_.CreateTimer(kTimeoutMs, [this] {
        if (reply_ != nullptr) {
            reply_->setProperty("timedOut", true);
            reply_->abort();
        }
    });
    timeout_->Start();
}

void VersionCheck::WebRequestCompleted() {
    // reply_ is cleared first, so the timeout handler finds no reply and no request counts as in
    // flight. deleteLater keeps the reply readable until this method returns.
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    reply->deleteLater();
    timeout_->Stop();
    if (reply->property("timedOut").toBool()) {
        Fail("no answer within " + std::to_string(kTimeoutMs / 1000) + " s");
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A browser answers a request that never reached the site (no network, refused) with 0.
    if (!status.isValid() || status.toInt() == 0) {
        Fail(reply->errorString().toStdString());
        return;
    }
    // A non-200 answer is shown to the user in an error dialog as well as recorded; Fail only
    // logs.
    if (status.toInt() != 200) {
        std::string text =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
        // HTTP/2 has no reason phrases: the code says it.
        if (text.empty()) {
            text = std::to_string(status.toInt());
        }
        dialogs_.ShowMessage(Text::Phrase("Error: %1", {text}), MessageKind::Error);
        log_.PrintToConsole("wew");
        outcome = Outcome::Failed;
        failure = "status " + std::to_string(status.toInt()) + " " + text;
        Finish();
        return;
    }
    std::string reason;
    // One byte more than a version may take is enough to tell the body is too long.
    const QByteArray body = reply->read(kMaxBodyBytes + 1);
    const std::optional<QVersionNumber> newest = ParseVersionBody(body, reason);
    if (!newest) {
        Fail(reason);
        return;
    }
    webVersion = body.trimmed().toStdString();
    // Trailing zeros say nothing: 1.4.0 is 1.4.
    if (newest->normalized() >
        QVersionNumber::fromString(QString::fromStdString(editorVersion)).normalized()) {
        view_.SetNewVersionText(Text::Phrase(kMenuText.c_str()) + " " + webVersion);
        outcome = Outcome::Newer;
        // The menu text is set either way; only the notice window depends on the setting.
        if (settings_.showUpdateMessage) {
            view_.ShowNewVersionNotice();
        }
    } else {
        view_.SetNewVersionText(Text::Phrase("No update available"));
        outcome = Outcome::NotNewer;
    }
    Finish();
}

void VersionCheck::Fail(const std::string& reason) {
    log_.PrintToConsole("Version check failed: " + reason);
    outcome = Outcome::Failed;
    failure = reason;
    Finish();
}

void VersionCheck::Finish() {
    // finished is set before the callback runs, so the callback can read outcome and failure.
    finished = true;
    if (finished_) {
        finished_();
    }
}

} // namespace corvid
