#include "harness.h"

namespace zdt::test {

const std::vector<BuiltExport>& builtExports() {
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

}  // namespace zdt::test
