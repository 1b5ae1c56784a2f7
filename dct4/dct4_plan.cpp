// DCT-IV setup planning: the kind, the radix, the stage plans with their
// twiddle tables, the recursive sub-plans and the work buffer, all taken from
// the block's arena in a fixed order.
#include <cmath>

#include "dct4_setup.h"

namespace zdt::dct4 {
namespace {

// Multiplies fractions of a half turn in the four helpers below, so the table formulas in this
// code pass angles in units of pi.
constexpr double kPi = 3.141592653589793;

// sin(pi*x) and cos(pi*x) through the standard double-precision functions.
double sinPi_32f(float x) { return std::sin(static_cast<double>(x) * kPi); }
double cosPi_32f(float x) { return std::cos(static_cast<double>(x) * kPi); }
double sinPi_64f(double x) { return std::sin(x * kPi); }
double cosPi_64f(double x) { return std::cos(x * kPi); }

// Stores the entry e^(i*pi*x) as cosine, then sine, in the table's precision.
// Single precision rounds the fraction to float first.
void storeEntry(uint8_t* table, int32_t element, double x, int32_t e) {
    // e is the element size in bytes: 4 selects float, anything else takes the double branch. The
    // element index counts values, not bytes, and the pair fills element and element + 1.
    if (e == 4) {
        float* t = reinterpret_cast<float*>(table);
        float xf = static_cast<float>(x);
        t[element] = static_cast<float>(cosPi_32f(xf));
        t[element + 1] = static_cast<float>(sinPi_32f(xf));
    } else {
        double* t = reinterpret_cast<double*>(table);
        t[element] = cosPi_64f(x);
        t[element + 1] = sinPi_64f(x);
    }
}

// Fills the common head of an arena object. self is the object's own offset from the block base,
// while release and plan are operation codes rather than function pointers.
void initHead(PlanHead* h, Off self, int32_t release, int32_t byteSize, int32_t plan) {
    h->release = release;
    h->byteSize = byteSize;
    h->plan = plan;
    h->arena = self;
}

// Evaluate operation of the stage-two generator: the fraction x of the cell
// b of row a, as (4q + 2)(2p + 1) / 8N.
double twiddleFraction(const TwiddleGenerator* g, int32_t a, int32_t b) {
    // Since rowWidth is twice the radix, q comes out as the row a and p as b / 2. With radix 8, a
    // = 1 and b = 6: idx = 22, q = 11 / 8 = 1, p = 3, and the fraction is 6 * 7 / 8N = 42 / 8N.
    int32_t idx = g->rowWidth * a + b;
    int32_t q = (idx / 2) / g->radix;
    int32_t p = (idx / 2) % g->radix;
    return static_cast<double>((4 * q + 2) * (2 * p + 1)) / static_cast<double>(g->angleDenominator);
}

// Column of slot entry j of a stage-two row.
int32_t stageTwoColumn(int32_t r, int32_t j) {
    // Must agree with stageTwoColumns in the kernels, whose inverse locates the twiddle of a
    // column. Even and odd entries pair a column with its mirror: radix 8 gives 0, 7, 1, 6, 2, 5,
    // 3, 4, and radix 32 begins 0, 31, 16, 15, 4, 27.
    int32_t k = j / 2;
    int32_t p = r == 32 ? 16 * (k % 2) + 4 * ((k / 2) % 4) + k / 8 : k;
    return j % 2 == 0 ? p : r - 1 - p;
}

// Plan operation of the stage-two plan: the stage-two table.
Status planStageTwo(uint8_t* base, StageTwoPlan* p, int32_t e) {
    // Radices 8, 16 and 32 become kinds 4, 5 and 6, the cases stageTwo switches on. Radix steps
    // number the same radices one lower.
    p->stepKind = 1 + log2Of(p->radix);
    // rows * 2 * radix equals the length, so the table holds exactly one value per point.
    p->table = arenaTake(base, p->length * e);
    const TwiddleGenerator* g = at<TwiddleGenerator>(base, p->generator);
    uint8_t* table = base + p->table;
    for (int32_t a = 0; a < p->rows; ++a) {
        for (int32_t j = 0; j < p->radix; ++j) {
            int32_t c = stageTwoColumn(p->radix, j);
            // The cosine (cell 2c) and the sine (cell 2c + 1) share one fraction.
            double x = twiddleFraction(g, a, 2 * c);
            // Pairs are stored in slot order j, not column order c, because the kernel walks its
            // split in that order and reads row + 2 * j.
            storeEntry(table, p->rowWidth * a + 2 * j, x, e);
        }
    }
    return StatusOk;
}

// Plan operation of a radix step: its table, block A then block B.
Status planRadixStep(uint8_t* base, RadixStepPlan* p, int32_t e) {
    const SubTwiddleGenerator* g = at<SubTwiddleGenerator>(base, p->generator);
    int32_t r = p->radix;
    p->stepKind = log2Of(r);
    // There are r - 1 complex entries per row in total: 7 for r = 8, 3 + 4 * 3 = 15 for r = 16,
    // and 7 + 8 * 3 = 31 for r = 32.
    p->table = arenaTake(base, 2 * p->rows * (r - 1) * e);
    uint8_t* table = base + p->table;
    int32_t element = 0;
    // Block A: R - 1 entries per row with the multiplier j/4 (R = 8) or j/2 (R = 4).
    int32_t countA = r == 16 ? 3 : 7;
    // Input i of the radix step needs the multiplier 2i / r. For r = 16 and 32 the first DFT takes
    // inputs four apart, so i = 4j gives j / 2 and j / 4; for r = 8, i = j gives j / 4.
    double divA = r == 16 ? 2.0 : 4.0;
    for (int32_t a = 0; a < p->rows; ++a) {
        // The divisor is the inner transform size. For 128 points and radix 8, row 0 has ga = 0.5
        // / 16 = 0.03125.
        double ga = (a + 0.5) / static_cast<double>(g->transformSize / g->radix);
        for (int32_t j = 1; j <= countA; ++j) {
            double m = j / divA;
            double x = m == 1.0 ? ga : ga * m;
            storeEntry(table, element, x, e);
            element += 2;
        }
    }
    // Block B follows all rows of block A, which is where subTwiddleStepR looks for it: 6 * rows
    // or 14 * rows values into the table. Radix 8 finishes in one DFT and has no block B.
    if (r == 16 || r == 32) {
        int32_t rowsB = r == 16 ? 4 : 8;
        double divB = r == 16 ? 8.0 : 16.0;
        for (int32_t a = 0; a < p->rows; ++a) {
            double ga = (a + 0.5) / static_cast<double>(g->transformSize / g->radix);
            for (int32_t tb = 0; tb < rowsB; ++tb) {
                for (int32_t j = 1; j <= 3; ++j) {
                    // tb is the output index of the first DFT, which moves the frequency by tb
                    // inner sizes and therefore ga by tb. With ga = 0.03125, r = 16, tb = 1 and j
                    // = 2, x = 1.03125 * 0.25 = 0.2578125.
                    double x = (ga + tb) * (j / divB);
                    storeEntry(table, element, x, e);
                    element += 2;
                }
            }
        }
    }
    return StatusOk;
}

// Declared ahead because planning is mutually recursive: a stage-one object over 64 points plans a
// sub-plan, whose inner stage is again a stage-one object of t / r points.
Status planSubPlan(uint8_t* base, Off sub, int32_t e);

// The steps for a stage-one object (a stage-one plan or an inner stage-one
// plan), whose common fields are passed by address.
Status planStageOneObject(uint8_t* base, Off ownedItems, Off subPlans, Off* scratch, int32_t* kind, int32_t t,
                          int32_t length, int32_t inputPeriod, int32_t parentSize, int32_t outputStride, int32_t e) {
    *kind = t <= 64 ? log2Of(t) : 7;
    // Kinds 3 to 6 name the straight-line transforms of 8 to 64 points; 7 sends execution through
    // splitTransform.
    if (*kind == 7) {
        Off sub = arenaTake(base, kSubPlanBytes);
        SubPlan* s = at<SubPlan>(base, sub);
        initHead(&s->h, sub, OpSubPlanRelease, kSubPlanBytes, OpSubPlanPlan);
        s->transformSize = t;
        s->length = length;
        s->totalLength = length;
        s->inputPeriod = inputPeriod;
        s->parentSize = parentSize;
        s->outputStride = outputStride;
        // splitTransform returns without writing output unless this is 1, which planSubPlan sets.
        s->planned = 0;
        s->tempBuffer = 0;
        s->subRadix = 0;
        s->radixSteps = listHeadTake(base);
        s->innerStages = listHeadTake(base);
        s->ownedItems = listHeadTake(base);
        listAppend(base, ownedItems, sub);
        // Execution fetches the sub-plan as item 0 of this list; the ownedItems entry records
        // ownership separately.
        listAppend(base, subPlans, sub);
        if (planSubPlan(base, sub, e) != StatusOk) return StatusBadLength;
    }
    *scratch = 0;
    return StatusOk;
}

Status planSubPlan(uint8_t* base, Off sub, int32_t e) {
    SubPlan* s = at<SubPlan>(base, sub);
    int32_t t = s->transformSize;
    s->planned = 1;
    int32_t r = 0;
    if (chooseRadix(&r, t / 2) != StatusOk) return StatusBadLength;
    s->subRadix = r;
    int32_t inner = t / r;

    Off step = arenaTake(base, kRadixStepPlanBytes);
    Off gen = arenaTake(base, kSubTwiddleGeneratorBytes);
    SubTwiddleGenerator* g = at<SubTwiddleGenerator>(base, gen);
    initHead(&g->h, gen, OpGeneratorRelease, kSubTwiddleGeneratorBytes, OpSubTwiddleEvaluate);
    g->transformSize = t;
    g->radix = r;
    listAppend(base, s->ownedItems, gen);

    RadixStepPlan* p = at<RadixStepPlan>(base, step);
    initHead(&p->h, step, OpRadixStepRelease, kRadixStepPlanBytes, OpRadixStepPlan);
    p->table = 0;
    p->stepKind = 0;
    p->radix = r;
    p->transformSize = t;
    p->twiceRadix = 2 * r;
    // Half the inner size, because a folded transform of real input stores only half its complex
    // values, one per row.
    p->rows = t / (2 * r);
    p->parentSize = s->parentSize;
    p->halfSize = t / 2;
    p->lastIndex = t - 1;
    p->outputStride = s->outputStride;
    p->innerSize = inner;
    p->generator = gen;
    p->ownedItems = listHeadTake(base);
    listAppend(base, s->ownedItems, step);
    listAppend(base, s->radixSteps, step);
    if (planRadixStep(base, p, e) != StatusOk) return StatusBadLength;

    Off in = arenaTake(base, kInnerStageOnePlanBytes);
    InnerStageOnePlan* q = at<InnerStageOnePlan>(base, in);
    initHead(&q->h, in, OpStageOneRelease, kInnerStageOnePlanBytes, OpStageOnePlan);
    q->scratch = 0;
    q->stageOneKind = 0;
    q->transformSize = inner;
    q->length = s->length;
    q->totalLength = s->totalLength;
    // The period grows by r while the size shrinks by r, so their product stays 2n and the same
    // lastIndex serves at any depth. With period 32 and r = 8, the inner transforms have period
    // 256 and start at c, c + 32, up to c + 224.
    q->inputPeriod = s->inputPeriod * r;
    q->offsetStep = s->inputPeriod;
    q->transformCount = r;
    q->parentSize = t;
    // Inner transform j fills column j of the temporary buffer, r columns wide, the layout
    // subTwiddleStepR reads back.
    q->outputStride = r;
    q->subPlans = listHeadTake(base);
    q->ownedItems = listHeadTake(base);
    listAppend(base, s->ownedItems, in);
    listAppend(base, s->innerStages, in);
    if (planStageOneObject(base, q->ownedItems, q->subPlans, &q->scratch, &q->stageOneKind, inner, q->length,
                           q->inputPeriod, q->parentSize, q->outputStride, e) != StatusOk)
        return StatusBadLength;

    s = at<SubPlan>(base, sub);
    // Holds r inner transforms of t / r values each. Nested sub-plans have taken their own buffers
    // by now, so a level's input to its radix step is not overwritten by deeper levels.
    s->tempBuffer = arenaTake(base, t * e);
    return StatusOk;
}

}  // namespace

Status planSetup(SetupHeader* setup, int32_t e) {
    uint8_t* base = blockOf(&setup->h);
    int32_t n = setup->length;
    if (!lengthSupported(n, e)) return StatusBadLength;
    // Lengths 2 to 32 give kinds 1 to 5 and need neither stage plans nor a work buffer; longer
    // ones share kind 6.
    setup->setupKind = n <= 32 ? log2Of(n) : 6;
    if (setup->setupKind < 6) {
        setup->workBuffer = 0;
        return StatusOk;
    }
    int32_t r = 0;
    if (chooseRadix(&r, n / 2) != StatusOk) return StatusBadLength;
    setup->radix = r;
    int32_t m = n / (2 * r);

    Off two = arenaTake(base, kStageTwoPlanBytes);
    Off gen = arenaTake(base, kTwiddleGeneratorBytes);
    TwiddleGenerator* g = at<TwiddleGenerator>(base, gen);
    initHead(&g->h, gen, OpGeneratorRelease, kTwiddleGeneratorBytes, OpTwiddleEvaluate);
    g->columns = 2 * r;
    g->angleDenominator = 8 * n;
    g->rows = m;
    g->radix = r;
    g->rowWidth = 2 * r;
    // The generator goes on the setup's owned list, not on the stage-two plan's, which keeps just
    // its offset.
    listAppend(base, setup->ownedItems, gen);

    StageTwoPlan* p2 = at<StageTwoPlan>(base, two);
    initHead(&p2->h, two, OpStageTwoRelease, kStageTwoPlanBytes, OpStageTwoPlan);
    p2->table = 0;
    p2->stepKind = 0;
    p2->radix = r;
    p2->length = n;
    p2->rowWidth = 2 * r;
    p2->rows = m;
    p2->totalLength = n;
    p2->lastIndex = 2 * n - 1;
    p2->transformSize = 2 * m;
    p2->generator = gen;
    p2->ownedItems = listHeadTake(base);
    listAppend(base, setup->ownedItems, two);
    listAppend(base, setup->stageTwoList, two);
    if (planStageTwo(base, p2, e) != StatusOk) return StatusBadLength;

    Off one = arenaTake(base, kStageOnePlanBytes);
    StageOnePlan* p1 = at<StageOnePlan>(base, one);
    initHead(&p1->h, one, OpStageOneRelease, kStageOnePlanBytes, OpStageOnePlan);
    p1->scratch = 0;
    p1->stageOneKind = 0;
    p1->transformSize = n / r;
    p1->length = n;
    // Mirrored reads count down from 2n - 1 - c, yet the fold uses just the half that lands inside
    // the input. For n = 1024, r = 16 and c = 0, they run from 2047 - 32 * 63 = 31 to 2047 - 32 *
    // 32 = 1023.
    p1->lastIndex = 2 * n - 1;
    p1->inputPeriod = 2 * r;
    p1->transformCount = r;
    p1->parentSize = n;
    // Must equal the stage-two radix: transform c writes column c of the work buffer, and
    // stageTwoRows reads rows of that width.
    p1->outputStride = r;
    p1->subPlans = listHeadTake(base);
    p1->ownedItems = listHeadTake(base);
    listAppend(base, setup->ownedItems, one);
    listAppend(base, setup->stageOneList, one);
    if (planStageOneObject(base, p1->ownedItems, p1->subPlans, &p1->scratch, &p1->stageOneKind, n / r, n,
                           p1->inputPeriod, p1->parentSize, p1->outputStride, e) != StatusOk)
        return StatusBadLength;

    // r transforms of n / r values fill n elements, stored at the table precision e.
    setup->workBuffer = arenaTake(base, n * e);
    return StatusOk;
}

}  // namespace zdt::dct4
