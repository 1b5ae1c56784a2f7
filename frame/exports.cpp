/*
 * Expands a static table of families into the sorted list of exported names, and supplies the
 * prototype text and stack size of each. allExports makes both precisions of every family but
 * Version, first the entry without a fixed length and then the fixed ones, sorts them by name and
 * numbers them by position. Length 0 marks an entry that takes its length or order at run time, or
 * has none; parameterList reads that field to place the extra argument.
 */
#include "exports.h"

#include <algorithm>
#include <stdexcept>

namespace zdt {

const std::vector<FamilyInfo>& families() {
    static const std::vector<FamilyInfo> table = {
        {Family::DCT4Free, "zdtkDCT4Free", false, 0, 0},
        {Family::DCT4GetSize, "zdtkDCT4GetSize", false, 0, 0},
        {Family::DCT4InitAlloc, "zdtkDCT4InitAlloc", false, 0, 0},
        {Family::DCT4Init, "zdtkDCT4Init", false, 0, 0},
        {Family::DCT4, "zdtkDCT4", false, 0, 0},
        {Family::DFTFwd_CToC, "zdtkDFTFwd_CToC", true, 2, 64},
        {Family::DFTFwd_RToCCS, "zdtkDFTFwd_RToCCS", false, 2, 64},
        {Family::DFTFwd_RToPack, "zdtkDFTFwd_RToPack", false, 2, 64},
        {Family::DFTFwd_RToPerm, "zdtkDFTFwd_RToPerm", false, 2, 64},
        {Family::DFTInv_CCSToR, "zdtkDFTInv_CCSToR", false, 2, 64},
        {Family::DFTInv_CToC, "zdtkDFTInv_CToC", true, 2, 64},
        {Family::DFTInv_PackToR, "zdtkDFTInv_PackToR", false, 2, 64},
        {Family::DFTInv_PermToR, "zdtkDFTInv_PermToR", false, 2, 64},
        {Family::Hartley, "zdtkHartley", false, 2, 64},
        {Family::WHTGetBufferSize, "zdtkWHTGetBufferSize", false, 0, 0},
        {Family::WHT, "zdtkWHT", false, 1, 13},
        {Family::Version, "zdtkrnGetLibVersion", false, 0, 0},
    };
    return table;
}

// Throws for a value without a row in the table, so a new enumerator needs one there. The
// reference stays valid because the table is static.
const FamilyInfo& familyInfo(Family f) {
    for (const auto& fi : families())
        if (fi.family == f) return fi;
    throw std::logic_error("unknown family");
}

// Relies on the enumerators from DFTFwd_CToC to Hartley standing together in Family; one inserted
// between them counts as a transform here.
bool isTransformFamily(Family f) {
    return f >= Family::DFTFwd_CToC && f <= Family::Hartley;
}

bool Export::lengthEntry() const { return isTransformFamily(family) && length == 0; }

std::string Export::implName() const { return name + "_impl"; }

// Each argument takes 4 bytes, pointers included, so these counts mirror parameterList and must
// change with it: a fixed-order WHT passes source, destination, flag and buffer, 16 bytes, and a
// run-time order makes it 20.
static int argBytesOf(Family f, bool hasLength) {
    switch (f) {
    case Family::DCT4Free: return 4;
    case Family::DCT4GetSize: case Family::DCT4InitAlloc: case Family::WHTGetBufferSize: return 8;
    case Family::DCT4Init: case Family::DCT4: return 12;
    case Family::WHT: return hasLength ? 16 : 20;
    case Family::Version: return 0;
    default: return hasLength ? 12 : 16;
    }
}

std::vector<Export> allExports() {
    std::vector<Export> out;
    for (const auto& fi : families()) {
        // Version has one entry for both precisions: the bare stem without a type suffix, argBytes
        // left at 0.
        if (fi.family == Family::Version) {
            Export e;
            e.name = fi.stem;
            e.family = fi.family;
            out.push_back(e);
            continue;
        }
        for (int single = 1; single >= 0; --single) {
            std::string type = std::string(single ? "32f" : "64f") + (fi.complex ? "c" : "");
            auto add = [&](int length) {
                Export e;
                // Length 8 of DFTFwd_CToC in single precision gives zdtkDFTFwd_CToC_8_32fc, and
                // length 0 gives zdtkDFTFwd_CToC_32fc.
                e.name = std::string(fi.stem) + "_" + (length ? std::to_string(length) + "_" : "") + type;
                e.family = fi.family;
                e.length = length;
                e.single = single != 0;
                e.argBytes = argBytesOf(fi.family, length != 0);
                out.push_back(e);
            };
            add(0);
            if (fi.firstLength)
                for (int n = fi.firstLength; n <= fi.lastLength; ++n) add(n);
        }
    }
    // std::string compares as unsigned bytes (char_traits<char>::lt), which is the ordinal order.
    std::sort(out.begin(), out.end(), [](const Export& a, const Export& b) {
        return a.name.compare(b.name) < 0;
    });
    // Ordinals follow from the whole sorted list, so one added or removed name shifts every later
    // one. Numbers sort as text: _16_ comes before _2_.
    for (size_t i = 0; i < out.size(); ++i) out[i].ordinal = static_cast<int>(i) + 1;
    return out;
}

std::string returnType(const Export& e) {
    return e.family == Family::Version ? "const LibVersion*" : "Status";
}

std::string parameterList(const Export& e) {
    const char* real = e.single ? "float" : "double";
    const char* cplx = e.single ? "Complex32f" : "Complex64f";
    const char* setup = e.single ? "DCT4Setup_32f" : "DCT4Setup_64f";
    std::string el = isTransformFamily(e.family) && familyInfo(e.family).complex ? cplx : real;
    std::string len = e.length == 0 ? "int32_t length, " : "";
    switch (e.family) {
    case Family::DCT4Free: return std::string(setup) + "* setup";
    case Family::DCT4GetSize: return "int32_t length, int32_t* sizeOut";
    case Family::DCT4Init: return std::string(setup) + "** setupOut, int32_t length, uint8_t* memory";
    case Family::DCT4InitAlloc: return std::string(setup) + "** setupOut, int32_t length";
    case Family::DCT4:
        return std::string("const ") + real + "* source, " + real + "* destination, " + setup + "* setup";
    case Family::WHTGetBufferSize: return "int32_t order, int32_t* sizeOut";
    case Family::WHT:
        return std::string("const ") + real + "* source, " + real + "* destination, " +
               (e.length == 0 ? "int32_t order, " : "") + "ScaleFlag flag, void* buffer";
    case Family::Version: return "void";
    default:
        return "const " + el + "* source, " + el + "* destination, " + len + "ScaleFlag flag";
    }
}

}  // namespace zdt
