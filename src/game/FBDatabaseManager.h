#pragma once

#include "services/remote/DatabaseReference.h"

#include <string>

// The kinds of remote counter; a member's name is the first node of its path.
enum class FirebaseStorageType { ZOZAVEROROVID };

// The remote database's root and the click counter kept in it.
struct FBDatabaseManager {
    // The root node; empty until the controller hands it in at start-up, then kept for the run.
    static services::DatabaseReference reference;

    static bool CanUseDatabase();
    // The node [prefix/]Android/<version>/<type's "_"-separated pieces>; nothing is read or written.
    static services::DatabaseReference GetRecursiveChild(const std::string& type, const std::string& prefix);
    // Raises the node's number by one: reads it once and writes it back from the client's thread,
    // 1 for a node without a value, nothing when the value is not a number that can be raised.
    static void IncrementFirebaseValueByName(const std::string& name, const std::string& prefix);
};
