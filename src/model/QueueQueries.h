#pragma once

// Queries over Properties::batchList, main thread only.
namespace Functions {
bool checkIfEncoding(); // some item's job runs (IsConverting)
bool checkIfCeued();    // some item waits in the queue (status 1)
}
