#include "platform/ProgramEnd.h"

#include <QByteArray>
#include <QList>

#include <utility>

namespace {

struct Step
{
    QByteArray name;
    std::function<void()> run;
};

QList<Step> &steps()
{
    static QList<Step> list;
    return list;
}

bool g_ran = false;

} // namespace

namespace ProgramEnd {

void add(const char *name, std::function<void()> step)
{
    for (Step &s : steps()) {
        if (s.name == name) {
            s.run = std::move(step);
            return;
        }
    }
    steps().append({name, std::move(step)});
}

void run()
{
    if (g_ran)
        return;
    g_ran = true;
    QList<Step> list = std::exchange(steps(), {});
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (list.at(i).run)
            list.at(i).run();
}

} // namespace ProgramEnd
