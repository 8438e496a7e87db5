#include "UpdateTestSupport.h"
#include "update/UpdateArchive.h"
#include "update/ZivozAvivDialog.h"
#include "update/ZivozAvivProgress.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>

#include <openssl/evp.h>

namespace {

// A small HTTPS server on the loopback address with a certificate made for the
// test, trusted by this process only.
class TestServer : public QObject
{
public:
    struct Reply {
        int status = 200;
        QByteArray body = {};
        QByteArray location = {};
        bool silent = false;
    };
    QMap<QByteArray, Reply> routes;

    bool start(const QString &folder)
    {
        const QString cert = folder + QStringLiteral("/cert.pem"), key = folder + QStringLiteral("/key.pem");
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                       QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return false;
        QFile c(cert), k(key);
        if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
            return false;
        const QSslCertificate certificate(&c, QSsl::Pem);
        QSslConfiguration server = QSslConfiguration::defaultConfiguration();
        server.setLocalCertificate(certificate);
        server.setPrivateKey(QSslKey(&k, QSsl::Rsa, QSsl::Pem));
        m_server.setSslConfiguration(server);
        QSslConfiguration client = QSslConfiguration::defaultConfiguration();
        client.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(client);
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection())
                serve(s);
        });
        return m_server.listen(QHostAddress::LocalHost);
    }
    QString url(const char *path) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path));
    }
    QString plainUrl(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path));
    }

private:
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const QByteArray head = socket->peek(8192);
            if (!head.contains("\r\n\r\n"))
                return;
            socket->readAll();
            const QByteArray path = head.split(' ').value(1);
            const Reply r = routes.value(path, Reply{.status = 404, .body = "missing"});
            if (r.silent)
                return;
            QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nContent-Length: "
                             + QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n";
            if (!r.location.isEmpty())
                out += "Location: " + r.location + "\r\n";
            socket->write(out + "\r\n" + r.body);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
    QSslServer m_server;
};

// A throwaway Ed25519 key: the verifier trusts it for the test.
struct TestKey {
    EVP_PKEY *key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    ~TestKey() { EVP_PKEY_free(key); }
    QByteArray publicKey() const
    {
        QByteArray raw(32, 0);
        size_t len = 32;
        EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char *>(raw.data()), &len);
        return raw;
    }
    QString sign(const QByteArray &message) const
    {
        QByteArray sig(64, 0);
        size_t len = 64;
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len,
                       reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()));
        EVP_MD_CTX_free(ctx);
        return QString::fromLatin1(sig.toBase64());
    }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class UpdateNetwork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        ASSERT_TRUE(server.start(work.path()));
        folder = work.path() + QStringLiteral("/program");
        QDir().mkpath(folder);
        program = folder + QStringLiteral("/morvane");
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old program");
        f.close();
        UpdateArchive::setRunningProgramForTests(program);
        UpdateArchive::setTrustedKeyForTests(key.publicKey());
        // The archive: the new program at its top level.
        const QString stage = work.path() + QStringLiteral("/stage");
        QDir().mkpath(stage);
        QFile n(stage + QStringLiteral("/morvane"));
        ASSERT_TRUE(n.open(QIODevice::WriteOnly));
        n.write("new program");
        n.close();
        QProcess zip;
        zip.setWorkingDirectory(stage);
        zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), work.path() + QStringLiteral("/u.zip"),
                                          QStringLiteral("morvane")});
        ASSERT_TRUE(zip.waitForFinished(30000) && zip.exitCode() == 0);
        archive = readAll(work.path() + QStringLiteral("/u.zip"));
        signature = key.sign(QCryptographicHash::hash(archive, QCryptographicHash::Sha256));
        server.routes["/update.zip"] = {.body = archive};
        server.routes["/notes.html"] = {.body = "<p>Notes <img src=\"https://example.invalid/x.png\"></p>"};
        ZivozAviv::transferTimeoutMs = 3000;
    }
    void TearDown() override
    {
        UpdateArchive::setRunningProgramForTests({});
        UpdateArchive::setTrustedKeyForTests({});
        ZivozAviv::transferTimeoutMs = 30000;
        ZivozAvivProgress::closeWindow();
        qunsetenv("XDG_DATA_HOME");
    }
    UpdateFeed::Entry info(const QString &download, const QString &sig) const
    {
        return {{QStringLiteral("Name"), UpdateFeed::applicationName()},
                {QStringLiteral("NewestVersion"), QStringLiteral("99.0.0")},
                {QStringLiteral("CurrentVersion"), QStringLiteral(MORVANE_VERSION)},
                {QStringLiteral("DownloadURL"), download},
                {QStringLiteral("Signature"), sig}};
    }

    PrivateConfig config;
    QTemporaryDir work, data;
    TestServer server;
    TestKey key;
    QString folder, program, signature;
    QByteArray archive;
};

} // namespace

TEST_F(UpdateNetwork, OfferDownloadVerifyAndInstall)
{
    RecordingUi ui(false);
    const QString feed = QStringLiteral("<zivozaviv><application><name>%1</name>"
                                        "<intel_version>99.0.0</intel_version>"
                                        "<intel_releasenote>%2</intel_releasenote>"
                                        "<intel_download>%3</intel_download>"
                                        "<intel_signature>%4</intel_signature>")
                             .arg(UpdateFeed::applicationName(), server.url("/notes.html"),
                                  server.url("/update.zip"), signature);
    server.routes["/Morvane6.appcast"] = {.body = feed.toUtf8()};
    {
        auto checker = std::make_shared<ZivozAviv>();
        checker->AllowVersionSkip = false;
        checker->RequireUpdateInstall = true;
        checker->AppCastURL = server.url("/Morvane6.appcast");
        checker->CheckForUpdates();
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return ZivozAvivDialog::exists(); }, 10000)) << ui.alerts.join('|').toStdString();
    ZivozAvivDialog *dialog = ZivozAvivDialog::instance();
    EXPECT_EQ(dialog->pbInstallUpdate->text(), QStringLiteral("Install Update"));
    EXPECT_EQ(dialog->pbRemindMeLater->text(), QStringLiteral("Quit"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->InitialReleasenotesLoaded; }, 10000));
    EXPECT_TRUE(dialog->hvReleasenotes->toPlainText().contains(QStringLiteral("Notes")));
    dialog->pbInstallUpdate_Action();
    ASSERT_TRUE(QTest::qWaitFor([] { return ZivozAvivProgress::exists() && ZivozAvivProgress::instance()->DisplayMode == 3; },
                                10000))
        << ui.alerts.join('|').toStdString();
    ZivozAvivProgress *progress = ZivozAvivProgress::instance();
    EXPECT_TRUE(progress->ZipFile.isEmpty()) << "the archive is gone once unpacked";
    progress->pbCancel_Action();  // "Install"
    EXPECT_EQ(readAll(program), QByteArray("new program"));
    EXPECT_TRUE(QFileInfo::exists(data.path() + QStringLiteral("/Trash/files/") + UpdateFeed::applicationName()
                                  + QStringLiteral(" (" MORVANE_VERSION ")")));
    ASSERT_FALSE(ui.alerts.isEmpty());
    EXPECT_EQ(ui.alerts.last(), QStringLiteral("Morvane has succesfully been updated to the latest version.\n\n"
                                               "You can now relaunch Morvane."));
    EXPECT_EQ(ui.quits, 1);
    EXPECT_FALSE(ZivozAvivProgress::exists());
}

TEST_F(UpdateNetwork, BadDownloadsEndInTheirAlertAndLeaveTheProgram)
{
    TestKey other;
    QByteArray tampered = archive;
    tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 1);
    server.routes["/tampered.zip"] = {.body = tampered};
    server.routes["/to-http.zip"] = {.status = 302, .location = server.plainUrl("/update.zip").toUtf8()};
    server.routes["/silent.zip"] = {.silent = true};
    const QString download = QStringLiteral("An error occurred\n\nAn error occurred while downloading the update.\r"
                                            "Please contact the developer. Thank you.");
    const QString badSignature = QStringLiteral("An error occurred\n\nAn error occurred while extracting the update. "
                                                "The calculated signature and the expected signature differ.\r"
                                                "Please contact the developer. Thank you.");
    struct Case {
        const char *path;
        QString signature;
        QString alert;
    } cases[] = {
        {"/tampered.zip", signature, badSignature},
        {"/update.zip", other.sign(QCryptographicHash::hash(archive, QCryptographicHash::Sha256)), badSignature},
        {"/update.zip", QString(), badSignature},
        {"/update.zip", QStringLiteral("not base64!"), badSignature},
        {"/to-http.zip", signature, download},
        {"/missing.zip", signature, download},
        {"/silent.zip", signature, download},
    };
    for (const Case &c : cases) {
        RecordingUi ui(false);
        auto checker = std::make_shared<ZivozAviv>();
        checker->ApplicationInfo = info(server.url(c.path), c.signature);
        ZivozAvivProgress::instance()->ShowWithMode(1, checker);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.alerts.isEmpty(); }, 10000)) << c.path;
        EXPECT_EQ(ui.alerts.last(), c.alert) << c.path;
        EXPECT_EQ(readAll(program), QByteArray("old program")) << c.path;
        EXPECT_FALSE(ZivozAvivProgress::exists()) << c.path;
    }
}

TEST_F(UpdateNetwork, PlainHttpAddressesAreNeverFetched)
{
    RecordingUi ui(true);
    auto checker = std::make_shared<ZivozAviv>();
    QSignalSpy failed(checker.get(), &ZivozAviv::CheckFailed);
    checker->AppCastURL = server.plainUrl("/Morvane6.appcast");
    checker->CheckForUpdates();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(ui.alerts.size(), 1);
    EXPECT_TRUE(ZivozAviv::installAllowed()) << "a program in a folder the user may write";
    UpdateArchive::setRunningProgramForTests(folder + QStringLiteral("/absent"));
    EXPECT_FALSE(ZivozAviv::installAllowed());
}
