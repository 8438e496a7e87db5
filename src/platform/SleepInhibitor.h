#pragma once
#include <QString>

#include <memory>

// Keeps the machine from idle sleep while held. Asks logind for an "idle:sleep"
// inhibitor lock; without logind it asks the desktop's screen saver service.
// When neither answers, holding it does nothing.
class ProcessActivity
{
public:
    ~ProcessActivity();
    ProcessActivity(const ProcessActivity &) = delete;
    ProcessActivity &operator=(const ProcessActivity &) = delete;

    bool held() const { return m_fd >= 0 || m_cookie != 0; }

private:
    friend class ProcessInfoObject;
    ProcessActivity() = default;
    int m_fd = -1;          // logind lock, released by closing it
    quint32 m_cookie = 0;   // screen saver cookie, released by UnInhibit
};

// The process's handle for beginning activities.
class ProcessInfoObject
{
public:
    static std::shared_ptr<ProcessInfoObject> processInfo();
    // Begins an activity with the reason shown to the user; the activity lasts
    // until the returned object is dropped.
    std::shared_ptr<ProcessActivity> beginActivity(const QString &reason);
};
