/*
 * Tells by family whether a hand-written entry is exported; a family not listed in the switch
 * gives false.
 */
#include "built.h"

namespace zdt {

bool handWrittenBuilt(Family f) {
    switch (f) {
    case Family::WHT:
    case Family::WHTGetBufferSize:
        return true;
    case Family::DCT4Free:
    case Family::DCT4GetSize:
    case Family::DCT4InitAlloc:
    case Family::DCT4Init:
    case Family::DCT4:
        return true;
    default:
        return false;
    }
}

}  // namespace zdt
