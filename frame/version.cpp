// The constant version record and its query, exported directly (no slot).
#include "zdtk.h"

namespace {

const char kLibName[] = "zdtkrnvq-7.0.dll";
const char kVersionText[] = "7.0 build 205.58";
const char kBuildDate[] = "Apr 18 2011";

const LibVersion kVersion = {7, 0, 205, 544, {'v', 'q', 0, 0}, kLibName, kVersionText, kBuildDate};

}  // namespace

#if defined(__ELF__)
#define ZDTK_VISIBLE __attribute__((visibility("default")))
#else
#define ZDTK_VISIBLE
#endif

extern "C" ZDTK_VISIBLE const LibVersion* ZDTK_CALL zdtkrnGetLibVersion(void) { return &kVersion; }
