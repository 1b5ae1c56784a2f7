// The frame: the export table and its ordinals, the version record, the
// length-parameter entries, and how every exported name reaches its
// implementation (by name and by ordinal, through one indirect jump).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "harness.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

using zdt::Family;
using zdt::test::builtExports;

namespace {

// ---------------------------------------------------------------------------
// The table derived from the naming rules.

TEST(ExportTable, CountsAndOrder) {
    auto all = zdt::allExports();
    // An assert rather than an expect: every later check in this test reads the table on the
    // footing that it has this size.
    ASSERT_EQ(all.size(), 1193u);
    std::map<Family, int> perFamily;
    for (size_t i = 0; i < all.size(); ++i) {
        // Ordinals count from 1 without gaps, so entry 0 carries ordinal 1 and the last entry
        // carries 1193.
        EXPECT_EQ(all[i].ordinal, static_cast<int>(i) + 1);
        if (i) {
            // strcmp gives plain byte order, in which digits come before capitals, capitals before
            // the underscore, and the underscore before lower case. Requiring strictly less also
            // rules out equal neighbours.
            EXPECT_LT(std::strcmp(all[i - 1].name.c_str(), all[i].name.c_str()), 0) << all[i].name;
        }
        ++perFamily[all[i].family];
    }
    // Each of these families has 63 lengths (2 to 64) in two precisions plus two length-parameter
    // entries: 63 * 2 + 2 = 128.
    for (Family f : {Family::DFTFwd_CToC, Family::DFTFwd_RToCCS, Family::DFTFwd_RToPack, Family::DFTFwd_RToPerm,
                     Family::DFTInv_CCSToR, Family::DFTInv_CToC, Family::DFTInv_PackToR, Family::DFTInv_PermToR,
                     Family::Hartley})
        EXPECT_EQ(perFamily[f], 128);
    // Orders 1 to 13 in two precisions plus the two parameter entries: 13 * 2 + 2 = 28.
    EXPECT_EQ(perFamily[Family::WHT], 28);
    EXPECT_EQ(perFamily[Family::WHTGetBufferSize], 2);
    // The families counted here give 9 * 128 + 28 + 2 + 1 = 1183; the remaining ten names are the
    // DCT4 ones at ordinals 1 to 10.
    EXPECT_EQ(perFamily[Family::Version], 1);
    std::set<std::string> names;
    for (const auto& e : all) names.insert(e.name);
    EXPECT_EQ(names.size(), 1193u);
}

TEST(ExportTable, OrdinalFacts) {
    auto all = zdt::allExports();
    // Looking up a name that is not in the table yields 0, which no export uses because ordinals
    // start at 1, so a misspelt name in the facts below fails its equality check.
    std::map<std::string, int> ord;
    for (const auto& e : all) ord[e.name] = e.ordinal;
    struct Fact { const char* name; int ordinal; };
    // Positions follow from the byte order. The first transform family starts at 11, after ten
    // DCT4 names; its 32-bit parameter entry comes after lengths 10 to 19, 2, 20 to 29 and 30 to
    // 32, which is 24 lengths or 48 names, hence 11 + 48 = 59. Each following transform family of
    // 128 names shifts the same pattern by 128, as in 139, 267 and 395.
    const Fact facts[] = {
        {"zdtkDCT4Free_32f", 1}, {"zdtkDCT4Free_64f", 2}, {"zdtkDCT4GetSize_32f", 3},
        {"zdtkDCT4InitAlloc_32f", 5}, {"zdtkDCT4Init_32f", 7}, {"zdtkDCT4_32f", 9}, {"zdtkDCT4_64f", 10},
        {"zdtkDFTFwd_CToC_10_32fc", 11}, {"zdtkDFTFwd_CToC_32fc", 59}, {"zdtkDFTFwd_CToC_64fc", 130},
        {"zdtkDFTFwd_RToCCS_10_32f", 139}, {"zdtkDFTFwd_RToCCS_32f", 187}, {"zdtkDFTFwd_RToCCS_64f", 258},
        {"zdtkDFTFwd_RToPack_10_32f", 267}, {"zdtkDFTFwd_RToPack_32f", 315}, {"zdtkDFTFwd_RToPack_64f", 386},
        {"zdtkDFTFwd_RToPerm_10_32f", 395}, {"zdtkDFTFwd_RToPerm_32f", 443}, {"zdtkDFTFwd_RToPerm_64f", 514},
        {"zdtkDFTInv_CCSToR_10_32f", 523}, {"zdtkDFTInv_CCSToR_32f", 571}, {"zdtkDFTInv_CCSToR_64f", 642},
        {"zdtkDFTInv_CToC_10_32fc", 651}, {"zdtkDFTInv_CToC_32fc", 699}, {"zdtkDFTInv_CToC_64fc", 770},
        {"zdtkDFTInv_PackToR_10_32f", 779}, {"zdtkDFTInv_PackToR_32f", 827}, {"zdtkDFTInv_PackToR_64f", 898},
        {"zdtkDFTInv_PermToR_10_32f", 907}, {"zdtkDFTInv_PermToR_32f", 955}, {"zdtkDFTInv_PermToR_64f", 1026},
        {"zdtkHartley_10_32f", 1035}, {"zdtkHartley_32f", 1083}, {"zdtkHartley_64f", 1154},
        {"zdtkHartley_9_64f", 1162}, {"zdtkWHTGetBufferSize_32f", 1163}, {"zdtkWHTGetBufferSize_64f", 1164},
        {"zdtkWHT_10_32f", 1165}, {"zdtkWHT_32f", 1177}, {"zdtkWHT_64f", 1184}, {"zdtkWHT_9_64f", 1192},
        {"zdtkrnGetLibVersion", 1193},
    };
    for (const auto& f : facts) EXPECT_EQ(ord[f.name], f.ordinal) << f.name;
    // Text order of the lengths: 2 sorts after 29 and before 30.
    EXPECT_GT(ord["zdtkDFTFwd_CToC_2_32fc"], ord["zdtkDFTFwd_CToC_29_64fc"]);
    // The character after the shared "2" decides: in the length 2 name it is an underscore, which
    // sorts above the digit 9, while any name starting with "3" sorts later still.
    EXPECT_LT(ord["zdtkDFTFwd_CToC_2_32fc"], ord["zdtkDFTFwd_CToC_30_32fc"]);
    // The parameter entries stand between lengths 32 and 33 (32-bit) and 64 and 6 (64-bit).
    EXPECT_EQ(ord["zdtkDFTFwd_CToC_32fc"], ord["zdtkDFTFwd_CToC_32_64fc"] + 1);
    // Where length 32 has an underscore after the digits, the parameter entry has the "f" of its
    // type suffix. That letter sorts above the underscore, so the entry follows both length 32
    // names, yet "32" still sorts before "33".
    EXPECT_EQ(ord["zdtkDFTFwd_CToC_33_32fc"], ord["zdtkDFTFwd_CToC_32fc"] + 1);
    EXPECT_EQ(ord["zdtkDFTFwd_CToC_64fc"], ord["zdtkDFTFwd_CToC_64_64fc"] + 1);
    EXPECT_EQ(ord["zdtkDFTFwd_CToC_6_32fc"], ord["zdtkDFTFwd_CToC_64fc"] + 1);
    // Walsh-Hadamard: 10, 11, 12, 13, 1, 2, parameter (32f), 3, 4, 5, parameter (64f), 6, 7, 8, 9.
    EXPECT_EQ(ord["zdtkWHT_32f"], ord["zdtkWHT_2_64f"] + 1);
    EXPECT_EQ(ord["zdtkWHT_3_32f"], ord["zdtkWHT_32f"] + 1);
    EXPECT_EQ(ord["zdtkWHT_64f"], ord["zdtkWHT_5_64f"] + 1);
    EXPECT_EQ(ord["zdtkWHT_6_32f"], ord["zdtkWHT_64f"] + 1);
}

TEST(ExportTable, ArgumentBytes) {
    std::map<std::string, int> bytes;
    for (const auto& e : zdt::allExports()) bytes[e.name] = e.argBytes;
    // Sizes are those of a 32-bit stack, 4 bytes per pointer or integer. A fixed-length transform
    // takes source, destination and flag, 3 * 4 = 12; the parameter entry adds the length, giving
    // 16. The precision suffix changes nothing, since data is passed by pointer.
    EXPECT_EQ(bytes["zdtkDFTFwd_CToC_47_32fc"], 12);
    EXPECT_EQ(bytes["zdtkDFTInv_PermToR_64f"], 16);
    EXPECT_EQ(bytes["zdtkWHT_9_32f"], 16);
    // One argument more than the fixed-order WHT entry at 16 bytes, because this one also takes
    // the order.
    EXPECT_EQ(bytes["zdtkWHT_64f"], 20);
    EXPECT_EQ(bytes["zdtkWHTGetBufferSize_32f"], 8);
    EXPECT_EQ(bytes["zdtkDCT4GetSize_64f"], 8);
    EXPECT_EQ(bytes["zdtkDCT4Init_32f"], 12);
    EXPECT_EQ(bytes["zdtkDCT4InitAlloc_32f"], 8);
    EXPECT_EQ(bytes["zdtkDCT4Free_64f"], 4);
    EXPECT_EQ(bytes["zdtkDCT4_32f"], 12);
    EXPECT_EQ(bytes["zdtkrnGetLibVersion"], 0);
}

// The exports of this build are a subset of the table with the table's ordinals.
TEST(ExportTable, BuiltExportsKeepTheirOrdinals) {
    std::map<std::string, int> ord;
    for (const auto& e : zdt::allExports()) ord[e.name] = e.ordinal;
    // Guards the back() call below, which is undefined on an empty container.
    ASSERT_FALSE(builtExports().empty());
    for (const auto& e : builtExports()) EXPECT_EQ(ord[e.name], e.ordinal) << e.name;
    // The version query sorts last in the full table, so it must close the built subset too,
    // whatever else was left out.
    EXPECT_EQ(builtExports().back().ordinal, 1193);
}

// ---------------------------------------------------------------------------
// The version record.

TEST(Version, Record) {
    const LibVersion* v = zdtkrnGetLibVersion();
    ASSERT_NE(v, nullptr);
    // A second call must hand back the same address, so callers share one record instead of
    // getting a new one per call.
    EXPECT_EQ(v, zdtkrnGetLibVersion());
    EXPECT_EQ(v->versionMajor, 7);
    EXPECT_EQ(v->versionMinor, 0);
    EXPECT_EQ(v->buildNumber, 205);
    EXPECT_EQ(v->buildRevision, 544);
    const unsigned char cpu[4] = {'v', 'q', 0, 0};
    // Compared as raw bytes because the code holds zeros, at which a string comparison would stop.
    EXPECT_EQ(std::memcmp(v->cpuCode, cpu, 4), 0);
    EXPECT_STREQ(v->libName, "zdtkrnvq-7.0.dll");
    EXPECT_STREQ(v->versionText, "7.0 build 205.58");
    EXPECT_STREQ(v->buildDateText, "Apr 18 2011");
    EXPECT_EQ(std::strlen(v->libName), 16u);
    EXPECT_EQ(std::strlen(v->versionText), 16u);
    EXPECT_EQ(std::strlen(v->buildDateText), 11u);
    const auto* bytes = reinterpret_cast<const unsigned char*>(v);
    // The four version integers take 16 bytes, so the cpu code starts at offset 16.
    EXPECT_EQ(std::memcmp(bytes + 16, cpu, 4), 0);
    const size_t p = sizeof(void*);
    // The fields before the first pointer end at offset 20. With 8-byte pointers, alignment adds 4
    // bytes of padding and moves it to 24; with 4-byte pointers it stays at 20 and the record ends
    // at 20 + 3 * 4 = 32.
    EXPECT_EQ(offsetof(LibVersion, libName), 20 + (p == 8 ? 4 : 0));
    if (p == 4) {
        EXPECT_EQ(sizeof(LibVersion), 32u);
        EXPECT_EQ(offsetof(LibVersion, versionText), 24u);
        EXPECT_EQ(offsetof(LibVersion, buildDateText), 28u);
    }
}

// ---------------------------------------------------------------------------
// Resolving exports at run time.

#if defined(_WIN32)
void* libraryHandle() { return reinterpret_cast<void*>(GetModuleHandleA("zdtkrnvq-7.0.dll")); }
void* byName(const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(libraryHandle()), name));
}
void* byOrdinal(int ordinal) {
    // GetProcAddress treats its name argument as an ordinal when the high word is zero, which is
    // the form MAKEINTRESOURCEA produces.
    return reinterpret_cast<void*>(
        GetProcAddress(static_cast<HMODULE>(libraryHandle()), MAKEINTRESOURCEA(ordinal)));
}
#else
void* libraryHandle() {
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so the tests look
    // at the copy they are linked with and never load another. The static keeps the result of the
    // first call.
    static void* h = dlopen("libzdtkrnvq.so", RTLD_NOW | RTLD_NOLOAD);
    return h;
}
void* byName(const char* name) { return dlsym(libraryHandle(), name); }
#endif

// The code of a forwarding entry is one indirect jump through a slot; returns the slot's target.
const void* forwardingTarget(const void* entry) {
    const auto* code = static_cast<const unsigned char*>(entry);
    // FF 25 is the x86 encoding of an indirect jump through memory. Other leading bytes give null,
    // which callers read as "not a forwarding entry".
    if (code[0] != 0xFF || code[1] != 0x25) return nullptr;
    int32_t disp;
    // The operand starts at byte 2 and need not be aligned for an int32_t, so it is copied out
    // instead of read through a cast pointer.
    std::memcpy(&disp, code + 2, 4);
#if defined(_WIN32) && !defined(_WIN64)
    // In 32-bit code the operand is the absolute address of the slot.
    const void* const* slot = reinterpret_cast<const void* const*>(static_cast<uintptr_t>(static_cast<uint32_t>(disp)));
#else
    // In 64-bit code the operand is relative to the next instruction, and this one is 6 bytes
    // long: an entry at 0x1000 with operand 0x10 has its slot at 0x1016.
    const void* const* slot = reinterpret_cast<const void* const*>(code + 6 + disp);
#endif
    return *slot;
}

TEST(Dispatch, EveryNameResolvesToOneIndirectJump) {
    ASSERT_NE(libraryHandle(), nullptr);
    // Collects distinct jump targets; comparing its size with the number of transforms at the end
    // reveals two names wired to the same implementation.
    std::set<const void*> targets;
    size_t transforms = 0;
    for (const auto& e : builtExports()) {
        void* entry = byName(e.name);
        ASSERT_NE(entry, nullptr) << e.name;
#if defined(_WIN32)
        // Both lookup routes must meet at the same entry, which ties the name table to the
        // ordinals.
        EXPECT_EQ(entry, byOrdinal(e.ordinal)) << e.name;
#endif
        const void* target = forwardingTarget(entry);
        if (e.family == Family::Version) {
            using Query = const LibVersion*(ZDTK_CALL*)(void);
            // The looked-up address is actually called, and must return the same record as the
            // directly linked function.
            EXPECT_EQ(reinterpret_cast<Query>(entry)(), zdtkrnGetLibVersion());
            EXPECT_EQ(target, nullptr) << "the version query is exported directly";
            continue;
        }
        // Counts everything except the version query, which has left the loop body by now and so
        // adds no target either.
        ++transforms;
        ASSERT_NE(target, nullptr) << e.name << " is not a single indirect jump";
        EXPECT_NE(target, entry);
        targets.insert(target);
    }
    EXPECT_EQ(targets.size(), transforms) << "two names share an implementation";
}

TEST(Dispatch, NothingBeyondTheBuiltExportsIsExported) {
    for (const auto& e : zdt::allExports())
        if (!zdt::test::findExport(e.name)) {
            // Names in the full table that this build does not offer must fail to resolve, so a
            // caller can probe for them by name.
            EXPECT_EQ(byName(e.name.c_str()), nullptr) << e.name;
        }
}

#if defined(_WIN32)
// The export directory itself: module name, ordinal base and the sorted name table.
TEST(Dispatch, ExportDirectory) {
    // On Windows a module handle is the address at which the image is mapped, so the headers can
    // be read from it, and each table address below is an offset added to this base.
    auto* base = static_cast<const unsigned char*>(libraryHandle());
    auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const auto& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    auto* exp = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
    EXPECT_STREQ(reinterpret_cast<const char*>(base + exp->Name), "zdtkrnvq-7.0.dll");
    // Has to stop the test on a mismatch, since the loop uses the directory's count to index
    // builtExports().
    ASSERT_EQ(exp->NumberOfNames, builtExports().size());
    auto* names = reinterpret_cast<const DWORD*>(base + exp->AddressOfNames);
    auto* ordinals = reinterpret_cast<const WORD*>(base + exp->AddressOfNameOrdinals);
    for (DWORD i = 0; i < exp->NumberOfNames; ++i) {
        const auto& want = builtExports()[i];
        EXPECT_STREQ(reinterpret_cast<const char*>(base + names[i]), want.name);
        // The table stores ordinals without the base: with a Base of 1, a stored 1192 stands for
        // ordinal 1193.
        EXPECT_EQ(static_cast<int>(exp->Base + ordinals[i]), want.ordinal) << want.name;
    }
}

// Calls fn with n 32-bit arguments pushed last to first, as a stdcall caller
// does, and returns how far the stack pointer moved across the call.
int32_t stackMoveAcrossCall(void* fn, const uint32_t* args, int n, int32_t* result) {
    int32_t moved, res;
    // The stack pointer is saved in edi, which a stdcall callee must preserve. The loop counts ecx
    // down, so with n = 3 it pushes args[2], args[1], args[0]. The difference edi - esp after the
    // call is 0 if the callee removed all its arguments, and 12 if it removed none of three.
    // Restoring esp from edi keeps this function's own frame intact in either case.
    __asm__ volatile(
        "movl %%esp, %%edi\n\t"
        "1:\n\t"
        "testl %%ecx, %%ecx\n\t"
        "jz 2f\n\t"
        "pushl -4(%%esi,%%ecx,4)\n\t"
        "decl %%ecx\n\t"
        "jmp 1b\n\t"
        "2:\n\t"
        "call *%%ebx\n\t"
        "movl %%edi, %%edx\n\t"
        "subl %%esp, %%edx\n\t"
        "movl %%edi, %%esp\n\t"
        : "=a"(res), "=d"(moved), "+c"(n)
        : "b"(fn), "S"(args)
        : "edi", "memory", "cc");
    *result = res;
    return moved;
}

// Every export, called with all-zero arguments (a null pointer or a bad length
// or order in every family), removes exactly its own arguments.
TEST(Dispatch, CalleeRemovesItsArguments) {
    // Eight words exceed the largest need in the table's checked sizes, 20 / 4 = 5 arguments.
    const uint32_t zeros[8] = {};
    for (const auto& e : builtExports()) {
        int32_t status = 0;
        int32_t moved = stackMoveAcrossCall(byName(e.name), zeros, e.argBytes / 4, &status);
        EXPECT_EQ(moved, 0) << e.name;
        // The version query returns a pointer in the result register, so the sign of that value
        // means nothing there.
        if (e.family != Family::Version) {
            EXPECT_LT(status, 0) << e.name;
        }
    }
}

// The version resource of the library file.
std::string versionString(const std::vector<char>& info, const char* key) {
    char* value = nullptr;
    UINT len = 0;
    // The key joins language 0409 and code page 04B0, which is 1200 in decimal; the Translation
    // check in the resource test expects this same pair.
    std::string path = std::string("\\StringFileInfo\\040904B0\\") + key;
    // A missing key becomes visible text, so the comparison in the test fails with a readable
    // message instead of reading through a null pointer.
    if (!VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &len) || !value) return "<none>";
    // The value points into the info block, so it is copied out.
    return std::string(value);
}

TEST(Version, Resource) {
    char path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(static_cast<HMODULE>(libraryHandle()), path, MAX_PATH), 0u);
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &handle);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &len));
    // Each 32-bit half packs two 16-bit numbers, high word first: major and minor here, build and
    // revision in the LS half.
    EXPECT_EQ(fixed->dwFileVersionMS, (7u << 16) | 0u);
    EXPECT_EQ(fixed->dwFileVersionLS, (205u << 16) | 544u);
    EXPECT_EQ(fixed->dwProductVersionMS, (7u << 16) | 0u);
    EXPECT_EQ(fixed->dwProductVersionLS, (205u << 16) | 544u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    EXPECT_EQ(versionString(info, "FileVersion"), "7,0,205, 544");
    EXPECT_EQ(versionString(info, "ProductVersion"), "7.0 build 205.58");
    EXPECT_EQ(versionString(info, "InternalName"), "zdtkrnvq-7.0.dll");
    EXPECT_EQ(versionString(info, "OriginalFilename"), "zdtkrnvq-7.0.dll");
    struct { WORD lang, codepage; }* tr = nullptr;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&tr), &len));
    // One language and code page pair is two 16-bit words, so 4 bytes must be present before it is
    // read.
    ASSERT_GE(len, 4u);
    EXPECT_EQ(tr->lang, 0x0409);
    EXPECT_EQ(tr->codepage, 1200);
}
#endif

// ---------------------------------------------------------------------------
// The length-parameter entries.

using Fixed = Status(ZDTK_CALL*)(const void*, void*, int32_t);
using Entry = Status(ZDTK_CALL*)(const void*, void*, int32_t, int32_t);

// A length of 0 marks the entries that take the length as an argument. The result points into the
// builtExports() container instead of copying its elements.
std::vector<const zdt::test::BuiltExport*> lengthEntries() {
    std::vector<const zdt::test::BuiltExport*> out;
    for (const auto& e : builtExports())
        if (zdt::isTransformFamily(e.family) && e.length == 0) out.push_back(&e);
    return out;
}

std::string fixedName(const zdt::test::BuiltExport& entry, int n) {
    std::string name = entry.name;
    // The length goes before the type suffix, found at the last underscore: zdtkDFTFwd_CToC_32fc
    // with n = 7 becomes zdtkDFTFwd_CToC_7_32fc.
    size_t cut = name.rfind('_');
    return name.substr(0, cut) + "_" + std::to_string(n) + name.substr(cut);
}

TEST(LengthEntries, RejectLengthsOutsideTheRangeFirst) {
    // Both neighbours of the valid range 2 to 64, plus zero, negatives and the integer extremes.
    // The minimum is written as a subtraction because 2147483648 does not fit an int literal.
    const int bad[] = {1, 0, -1, 65, 66, 1000, -2147483647 - 1, 2147483647};
    zdt::test::Guarded<double> out(256);
    for (const auto* e : lengthEntries()) {
        auto entry = reinterpret_cast<Entry>(byName(e->name));
        for (int n : bad) {
            // The null source and the flag 3 are wrong as well, so getting StatusBadLength shows
            // that the length is checked before either of them.
            EXPECT_EQ(entry(nullptr, out.data(), n, 3), StatusBadLength) << e->name << " " << n;
            EXPECT_EQ(entry(out.data(), out.data(), n, ScaleNone), StatusBadLength) << e->name << " " << n;
        }
        // None of the rejected calls may have written to the buffer.
        EXPECT_TRUE(out.untouched());
    }
}

// Every row forwards to its own length's kernel: same status and same bits as
// a direct call; rows of lengths not offered yet report StatusBadLength.
TEST(LengthEntries, EveryRowMatchesADirectCall) {
    // The longest case is a complex transform of length 64, which needs 128 reals, so 160 leaves a
    // margin in which stray writes show up.
    auto input = zdt::test::randomReals(160, 7);
    for (const auto* e : lengthEntries()) {
        auto entry = reinterpret_cast<Entry>(byName(e->name));
        const size_t elem = e->single ? 4 : 8;
        std::vector<unsigned char> src(160 * elem);
        for (size_t i = 0; i < 160; ++i) {
            if (e->single) {
                float f = static_cast<float>(input[i]);
                std::memcpy(&src[i * 4], &f, 4);
            } else {
                std::memcpy(&src[i * 8], &input[i], 8);
            }
        }
        for (int n = 2; n <= 64; ++n) {
            std::string name = fixedName(*e, n);
            void* fixedAddr = byName(name.c_str());
            // Equal fill bytes make the whole buffers comparable: positions a kernel leaves alone
            // match, and a write by only one of the two calls shows as a difference.
            std::vector<unsigned char> viaEntry(160 * elem, 0x5A), direct(160 * elem, 0x5A);
            // A length this build does not export by name must also be refused by the parameter
            // entry, with the same status as a length out of range.
            if (!fixedAddr) {
                EXPECT_EQ(entry(src.data(), viaEntry.data(), n, ScaleNone), StatusBadLength) << name;
                continue;
            }
            auto fixed = reinterpret_cast<Fixed>(fixedAddr);
            for (int flag : {ScaleForward, ScaleInverse, ScaleSymmetric, ScaleNone}) {
                EXPECT_EQ(entry(src.data(), viaEntry.data(), n, flag), StatusOk) << name;
                EXPECT_EQ(fixed(src.data(), direct.data(), flag), StatusOk) << name;
                // Byte comparison demands identical bits, with no rounding tolerance, because both
                // calls should reach the same kernel.
                EXPECT_EQ(viaEntry, direct) << name << " flag " << flag;
            }
            // The length is valid from here on and each call has one wrong argument, so each
            // status can be traced to its own check.
            EXPECT_EQ(entry(nullptr, viaEntry.data(), n, ScaleNone), StatusNullPointer) << name;
            EXPECT_EQ(entry(src.data(), nullptr, n, ScaleNone), StatusNullPointer) << name;
            EXPECT_EQ(entry(src.data(), viaEntry.data(), n, 3), StatusBadFlag) << name;
        }
    }
}

}  // namespace
