#include <QByteArray>
#include <QtGlobal>

// Desktop services must neither reach a real desktop nor power anything off:
// point both buses at addresses where nothing listens, before anything runs.
namespace {
const bool g_busesIsolated = [] {
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("unix:path=/nonexistent/morvane-test-session-bus"));
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", QByteArrayLiteral("unix:path=/nonexistent/morvane-test-system-bus"));
    return true;
}();
} // namespace
