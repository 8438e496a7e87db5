#pragma once
#include "update/UpdateTexts.h"

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

#include <memory>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class ZivozAviv;

// Release notes: rendered from the fetched page only; no remote resource is
// loaded and a link never navigates the viewer (https links open in the browser).
class ReleaseNotesView : public QTextBrowser
{
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl &name) override;
};

// The update-available dialog: one at a time, not modal, closed by its buttons.
class ZivozAvivDialog : public QWidget
{
    Q_OBJECT
public:
    static ZivozAvivDialog *instance();  // the open dialog, or a new one
    static bool exists();

    MORVANE_ZIVOZAVIVDIALOG_TEXTS(MORVANE_DECLARE_UPDATE_TEXT)

    void ShowFromObject(const std::shared_ptr<ZivozAviv> &engine);
    void pbInstallUpdate_Action();
    void pbRemindMeLater_Action();
    void pbSkipThisVersion_Action();

    std::shared_ptr<ZivozAviv> CalledFrom;
    bool InitialReleasenotesLoaded = false;

    QLabel *cvApplicationIcon = nullptr;
    QLabel *lblSubtitle = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblReleasenotes = nullptr;
    ReleaseNotesView *hvReleasenotes = nullptr;
    QPushButton *pbInstallUpdate = nullptr;
    QPushButton *pbRemindMeLater = nullptr;
    QPushButton *pbSkipThisVersion = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ZivozAvivDialog();
    void loadReleaseNotes(const QString &address);

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_notes;
};
