/*
 * Holds the build's export table and resolves export names to addresses in the library already
 * loaded.
 */
#include "harness.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace zdt::test {

const std::vector<BuiltExport>& builtExports() {
    // Built once, never modified, so pointers from findExport stay valid.
    static const std::vector<BuiltExport> list = {
#include "export_list.inc"
    };
    return list;
}

const BuiltExport* findExport(const std::string& name) {
    for (const auto& e : builtExports())
        if (name == e.name) return &e;
    return nullptr;
}

void* exportedSymbol(const std::string& name) {
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("zdtkrnvq-7.0.dll"), name.c_str()));
#else
    // RTLD_NOLOAD only finds a copy already in the process and never loads one.
    static void* h = dlopen("libzdtkrnvq.so", RTLD_NOW | RTLD_NOLOAD);
    return dlsym(h, name.c_str());
#endif
}

}  // namespace zdt::test
