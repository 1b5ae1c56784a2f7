// The export table: every exported name of the library with its ordinal,
// derived from the naming rules.  The .def file, the slot table, the
// forwarding entries, the length-parameter entries and the prototypes are
// all generated from this one table.
#pragma once
#include <string>
#include <vector>

namespace zdt {

// The families of exports.  Prototypes and argument bytes follow the family.
enum class Family {
    DCT4Free, DCT4GetSize, DCT4InitAlloc, DCT4Init, DCT4,
    DFTFwd_CToC, DFTFwd_RToCCS, DFTFwd_RToPack, DFTFwd_RToPerm,
    DFTInv_CCSToR, DFTInv_CToC, DFTInv_PackToR, DFTInv_PermToR,
    Hartley, WHTGetBufferSize, WHT, Version
};

struct FamilyInfo {
    Family family;
    const char* stem;   // name up to the length: "zdtkDFTFwd_CToC"
    bool complex;       // element type suffix 32fc/64fc rather than 32f/64f
    int firstLength;    // fixed lengths or orders (0 when there are none)
    int lastLength;
};

const std::vector<FamilyInfo>& families();
const FamilyInfo& familyInfo(Family f);

struct Export {
    std::string name;
    int ordinal = 0;          // 1..1193
    Family family = Family::Version;
    int length = 0;           // fixed length or order; 0 for a parameter entry or a function without one
    bool single = true;       // 32f / 32fc
    int argBytes = 0;         // stack bytes removed by the callee
    bool lengthEntry() const; // one of the 18 DFT/Hartley length-parameter entries
    std::string implName() const;  // the implementation the slot points to
};

// All 1193 exports in ordinal order (ascending byte order of the names).
std::vector<Export> allExports();

// Whether a DFT or Hartley family is a length-parameter family (the 18 entries).
bool isTransformFamily(Family f);

// C prototype pieces for a family and precision, e.g. "const Complex32f* source, Complex32f* destination, ScaleFlag flag".
std::string parameterList(const Export& e);
std::string returnType(const Export& e);

}  // namespace zdt
