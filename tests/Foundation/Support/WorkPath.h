#pragma once

#include "tests/Support/TestFiles.h"

/// An empty work path of the test's own, with the real file service installed and the starter content as the shipped
/// tree. Singletons are reset when it is made and when it goes, so declare it before whatever uses them.
class WorkPath : public TempDir {
public:
    WorkPath();
    ~WorkPath();
};
