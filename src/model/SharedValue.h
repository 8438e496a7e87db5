#pragma once
#include <QString>

#include <mutex>
#include <utility>

// A value that a job thread and the main thread both read and write. Each access
// takes a whole copy under the lock, so a reader never sees half a write.
template <class T>
class SharedValue
{
public:
    SharedValue() = default;
    SharedValue(T value) : m_value(std::move(value)) {}
    SharedValue(const SharedValue &) = delete;
    SharedValue &operator=(const SharedValue &) = delete;

    T get() const
    {
        std::lock_guard lock(m_mutex);
        return m_value;
    }
    void set(T value)
    {
        std::lock_guard lock(m_mutex);
        m_value = std::move(value);
    }
    SharedValue &operator=(T value)
    {
        set(std::move(value));
        return *this;
    }
    operator T() const { return get(); }

    // Read-modify-write in one locked step.
    template <class Fn>
    void update(Fn &&fn)
    {
        std::lock_guard lock(m_mutex);
        fn(m_value);
    }

protected:
    mutable std::mutex m_mutex;
    T m_value{};
};

// Text shared between a job thread and the main thread (status lines, the console
// log the worker appends to, command strings the worker rewrites).
class SharedText : public SharedValue<QString>
{
public:
    using SharedValue<QString>::SharedValue;
    using SharedValue<QString>::operator=;

    void append(const QString &text)
    {
        std::lock_guard lock(m_mutex);
        m_value += text;
    }
    void clear() { set(QString()); }
    bool isEmpty() const
    {
        std::lock_guard lock(m_mutex);
        return m_value.isEmpty();
    }
};
