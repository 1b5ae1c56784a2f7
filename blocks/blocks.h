// The block library of the complex plans, one header per idea (see README.md).
// Including this header brings in every block; a plan may as well include
// only the headers of the blocks it composes.
#pragma once

#include "butterfly.h"
#include "cooley_tukey.h"
#include "direct_prime.h"
#include "good_thomas.h"
#include "integers.h"
#include "rader_spectrum.h"
#include "rader_step.h"
#include "root_by_permuting.h"
#include "transform.h"
