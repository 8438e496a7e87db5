#include "model/QueueQueries.h"

#include "model/Properties.h"
#include "model/batchObject.h"

namespace {

// The bound is read anew for every element, so the walk stays inside the list
// even if it changes between two elements.
template <class Test>
bool anyItem(Test test)
{
    for (qsizetype i = 0; i < Properties::batchList.size(); ++i) {
        const auto &item = Properties::batchList.at(i);
        if (item && test(*item))
            return true;
    }
    return false;
}

} // namespace

namespace Functions {

bool checkIfEncoding()
{
    return anyItem([](const batchObject &item) { return item.IsConverting.load(); });
}

bool checkIfCeued()
{
    return anyItem([](const batchObject &item) { return item.status.load() == 1; });
}

} // namespace Functions
