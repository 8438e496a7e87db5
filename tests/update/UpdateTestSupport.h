#pragma once
#include "update/UpdateUi.h"
#include "update/ZivozAviv.h"

#include <QStringList>
#include <QTemporaryDir>

// Records what the updater shows; answers the feed notice as told. Progress
// window and dialog are the real ones unless `fakeWindows` is set.
class RecordingUi : public UpdateUi
{
public:
    explicit RecordingUi(bool fakeWindows) : m_fake(fakeWindows) { UpdateUi::setCurrent(this); }
    ~RecordingUi() override { UpdateUi::setCurrent(nullptr); }

    QStringList alerts, notices, opened;
    QList<int> progressModes;
    int progressClosed = 0, dialogs = 0, quits = 0;
    NoticeAnswer answer = NoticeAnswer::OK;

    void alert(const QString &text) override { alerts << text; }
    NoticeAnswer notice(const QString &title, const QString &message, bool more) override
    {
        notices << title + QLatin1Char('|') + message + (more ? QStringLiteral("|more") : QString());
        return answer;
    }
    void openInBrowser(const QString &url) override { opened << url; }
    void quitApplication() override { ++quits; }
    void showProgress(int mode, const std::shared_ptr<ZivozAviv> &c) override
    {
        progressModes << mode;
        if (!m_fake)
            UpdateUi::showProgress(mode, c);
    }
    void closeProgress() override
    {
        ++progressClosed;
        if (!m_fake)
            UpdateUi::closeProgress();
    }
    void showDialog(const std::shared_ptr<ZivozAviv> &c) override
    {
        ++dialogs;
        if (!m_fake)
            UpdateUi::showDialog(c);
    }

private:
    bool m_fake;
};

// A private config folder, so the updater's preference file is the test's own.
struct PrivateConfig {
    QTemporaryDir dir;
    QByteArray old = qgetenv("XDG_CONFIG_HOME");
    PrivateConfig() { qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); }
    ~PrivateConfig() { qputenv("XDG_CONFIG_HOME", old); }
};

// A feed with one entry for this program; `extra` goes inside the entry.
inline QByteArray feedFor(const QString &version, const QString &extra = QString())
{
    return (QStringLiteral("<zivozaviv>\n<application>\n<name>") + UpdateFeed::applicationName()
            + QStringLiteral("</name>\n<intel_version>") + version + QStringLiteral("</intel_version>\n") + extra)
        .toUtf8();
}
