/*
 * Turns the registered plans into kernel sources and a manifest. For each kernel group and length,
 * the plan is looked up, built and checked, then handed to the group's family module for its text.
 * Failures go to stderr and clear one success flag while the loop carries on, so a single run
 * reports the problems of all lengths.
 */
#include "generator.h"

#include <iostream>
#include <sstream>

#include "analysis.h"
#include "emit.h"
#include "family.h"

namespace zdt::gen {

const std::vector<KernelGroup>& kernelGroups() {
    // The .def file is expanded through the macro, so its order becomes the order of the groups
    // and of the manifest rows.
    static const std::vector<KernelGroup> groups = {
#define ZDT_KERNEL_GROUP(name, family) {#name, PlanFamily::family},
#include "kernel_groups.def"
#undef ZDT_KERNEL_GROUP
    };
    return groups;
}

const FamilyModule& familyModule(PlanFamily family) {
    switch (family) {
    case PlanFamily::Complex: return complexFamily();
    case PlanFamily::RealFwd: return realFwdFamily();
    case PlanFamily::RealInv: return realInvFamily();
    case PlanFamily::Hartley: return hartleyFamily();
    }
    throw std::logic_error("unknown plan family");
}

bool kernelBuilt(Family family, int length) {
    // The first group that exports the family decides the answer, so a family is expected in one
    // group only.
    for (const KernelGroup& g : kernelGroups())
        for (Family f : familyModule(g.family).exported())
            if (f == family) return findPlan(g.family, length) != nullptr;
    return false;
}

bool writeKernels(const std::string& outdir) {
    bool ok = true;
    for (const auto& err : registryErrors()) {
        std::cerr << "zdtgen: " << err << "\n";
        ok = false;
    }
    std::ostringstream manifest;
    manifest << "# family length multiplications additions constants\n";
    for (const KernelGroup& group : kernelGroups()) {
        const FamilyModule& f = familyModule(group.family);
        for (int n = 2; n <= 64; ++n) {
            const std::string path = outdir + "/kernels/" + group.name + "_" + std::to_string(n) + ".cpp";
            const PlanEntry* e = findPlan(group.family, n);
            if (!e) {
                // writeFile stands left of && so that the file is still written when ok is already
                // false.
                ok = writeFile(path, generatedNote(f) + "// No " + f.noun() + " kernel of length " + std::to_string(n) +
                                         " in this build.\n") && ok;
                continue;
            }
            PlanBuild pb;
            buildPlan(pb, f, *e);
            if (!pb.errors.empty()) {
                for (const auto& err : pb.errors)
                    std::cerr << "zdtgen: " << f.noun() << " plan of length " << n << ": " << err << "\n";
                std::cerr << "zdtgen: refusing to emit the " << f.noun() << " kernels of length " << n << "\n";
                ok = false;
                // A refused plan gets neither a source nor a manifest row, and its path is left
                // untouched.
                continue;
            }
            // The figures are those of the first graph, and every exported family of the group
            // gets the same ones.
            const Figures& c = pb.graphs[0]->counted;
            for (Family fam : f.exported()) {
                manifest << familyInfo(fam).stem + 4 << " " << n << " " << c.multiplications << " " << c.additions
                         << " " << c.constants;
                if (f.countsDoublings()) manifest << " " << c.doublings;
                manifest << "\n";
            }
            ok = writeFile(path, f.emit(pb, *e)) && ok;
        }
    }
    return writeFile(outdir + "/manifest.txt", manifest.str()) && ok;
}

}  // namespace zdt::gen
