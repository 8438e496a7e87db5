#pragma once
#include <QString>

// The localisable constants of the updater's three classes, each looked up as
// "<Class>.<constant>" with its English default. Every caller passes the empty
// language, which stands for the current one.
#define MORVANE_ZIVOZAVIV_TEXTS(X) \
    X(kNoUpdateAvailableDialogTitle, "You're up-to-date!") \
    X(kNoUpdateAvailableDialogMessage, "is currently the newest version available.") \
    X(kErrorTitle, "An error occurred") \
    X(kCheckErrorMessage, "An error occurred while checking for updates.\rPlease contact the developer. Thank you.") \
    X(kDownloadErrorMessage, "An error occurred while downloading the update.\rPlease contact the developer. Thank you.") \
    X(kExtractErrorMessage, "An error occurred while extracting the update.\rPlease contact the developer. Thank you.") \
    X(kInstallErrorMessage, "An error occurred while installing the update.\rPlease contact the developer. Thank you.") \
    X(kInvalidSignatureErrorMessage, "An error occurred while extracting the update. The calculated signature and the expected signature differ.\rPlease contact the developer. Thank you.") \
    X(kInstallCancelledMessage, "The installation of the update has been cancelled because you did not identify yourself as a user with administrator rights.") \
    X(kInstallCancelledTitle, "Installation cancelled") \
    X(kDontShowAgainCaption, "Don't Show Again") \
    X(kOKCaption, "OK") \
    X(kMoreInformationCaption, "More information")

#define MORVANE_ZIVOZAVIVPROGRESS_TEXTS(X) \
    X(kCancelCaption, "Cancel") \
    X(kTitle, "") \
    X(kCheckingForUpdates, "Checking for updates...") \
    X(kDownloadingUpdate, "Downloading update...") \
    X(kMBSeparator, "of") \
    X(kInstallingUpdate, "Installing update...") \
    X(kInstallAndRelaunchCaption, "Install") \
    X(kReadyToInstall, "Ready to Install") \
    X(kExtractingUpdate, "Extracting update...")

#define MORVANE_ZIVOZAVIVDIALOG_TEXTS(X) \
    X(kTitle, "Software Update") \
    X(kSubtitlePart1, "A new version of") \
    X(kSubtitlePart2, "is available!") \
    X(kDescriptionPart1, "is now available--you have version") \
    X(kDescriptionPart2, "Would you like to download it now?") \
    X(kReleaseNotes, "Release Notes:") \
    X(kInstallUpdateCaption, "Install Update") \
    X(kRemindMeLaterCaption, "Remind Me Later") \
    X(kSkipThisVersionCaption, "Skip This Version") \
    X(kMoreInformationCaption, "More information") \
    X(kQuitCaption, "Quit")

// Declares one static getter per constant inside a class; the class's .cpp file
// defines them with MORVANE_DEFINE_UPDATE_TEXT and its own class name.
#define MORVANE_DECLARE_UPDATE_TEXT(name, english) static QString name(const QString &language = QString());
#define MORVANE_DEFINE_UPDATE_TEXT(cls, name, english) \
    QString cls::name(const QString &language) \
    { return Translations::lookup(QStringLiteral(#cls "." #name), QStringLiteral(english), language); }
