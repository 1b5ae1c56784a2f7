/* The C examples of README.md's "Using the library", built as C99 and run:
 * the build cuts each one out of the README (readme_examples.cmake) into the
 * body of a function below, which then checks what the example's comments
 * say of its results.  Every library call an example makes is counted and
 * its status checked. */
#include <math.h>
#include <stdio.h>

#include "readme_examples.h"

#if defined(_WIN32) && !defined(_WIN64)
#include <float.h>
#endif

#if README_EXAMPLE_COUNT != 3
#error "the examples of README.md changed in number: give each its function and checks here"
#endif

static int calls, failedCalls;

static Status noted(Status s) {
    ++calls;
    if (s != StatusOk) ++failedCalls;
    return s;
}

/* A function-like macro is not expanded again inside its own replacement, so
 * each of these still calls the library. */
#define zdtkDFTFwd_CToC_16_64fc(...) noted(zdtkDFTFwd_CToC_16_64fc(__VA_ARGS__))
#define zdtkDFTInv_CToC_64fc(...) noted(zdtkDFTInv_CToC_64fc(__VA_ARGS__))
#define zdtkDFTFwd_RToCCS_10_64f(...) noted(zdtkDFTFwd_RToCCS_10_64f(__VA_ARGS__))
#define zdtkDFTInv_CCSToR_10_64f(...) noted(zdtkDFTInv_CCSToR_10_64f(__VA_ARGS__))
#define zdtkDCT4GetSize_32f(...) noted(zdtkDCT4GetSize_32f(__VA_ARGS__))
#define zdtkDCT4Init_32f(...) noted(zdtkDCT4Init_32f(__VA_ARGS__))
#define zdtkDCT4InitAlloc_32f(...) noted(zdtkDCT4InitAlloc_32f(__VA_ARGS__))
#define zdtkDCT4_32f(...) noted(zdtkDCT4_32f(__VA_ARGS__))
#define zdtkDCT4Free_32f(...) noted(zdtkDCT4Free_32f(__VA_ARGS__))

static const double kPi = 3.14159265358979323846;
static int failures;

static void expect(int ok, const char* example, const char* what) {
    if (!ok) {
        ++failures;
        printf("%s: %s\n", example, what);
    }
}

/* Every call the example made returned StatusOk, and there were as many as
 * it shows. */
static void expectCalls(int before, int made, const char* example) {
    expect(calls - before == made, example, "not every library call of the example was counted");
    expect(failedCalls == 0, example, "a library call returned an error");
}

static void complexExample(void) {
    int before = calls;
#include "readme_example_1.inc"
    (void)s;
    const char* name = "complex DFT";
    expectCalls(before, 2, name);
    /* Sums of small integers with ScaleNone are exact. */
    expect(y[0].re == 120.0 && y[0].im == -104.0, name, "y[0] is not the sum of x");
    double err = 0.0, errBack = 0.0;
    for (int k = 0; k < 16; ++k) {
        double re = 0.0, im = 0.0;
        for (int n = 0; n < 16; ++n) {
            double a = -2.0 * kPi * (double)((n * k) % 16) / 16.0;
            re += x[n].re * cos(a) - x[n].im * sin(a);
            im += x[n].re * sin(a) + x[n].im * cos(a);
        }
        err = fmax(err, fmax(fabs(y[k].re - re), fabs(y[k].im - im)));
        errBack = fmax(errBack, fmax(fabs(z[k].re - x[k].re), fabs(z[k].im - x[k].im)));
    }
    expect(err < 1e-12, name, "y is not the DFT of x");
    expect(errBack < 1e-13, name, "z is not x");
    expect(v->versionMajor == 7 && v->versionMinor == 0 && v->buildNumber == 205 && v->buildRevision == 544 &&
               v->cpuCode[0] == 'v' && v->cpuCode[1] == 'q',
           name, "the version record is not 7, 0, 205, 544, \"vq\"");
}

static void realExample(void) {
    int before = calls;
#include "readme_example_2.inc"
    (void)s;
    const char* name = "real DFT";
    expectCalls(before, 2, name);
    double err = 0.0, errBack = 0.0;
    for (int k = 0; k <= 5; ++k) {
        double re = 0.0, im = 0.0;
        for (int n = 0; n < 10; ++n) {
            double a = -2.0 * kPi * (double)((n * k) % 10) / 10.0;
            re += x[n] * cos(a);
            im += x[n] * sin(a);
        }
        err = fmax(err, fmax(fabs(ccs[2 * k] - re / 10.0), fabs(ccs[2 * k + 1] - im / 10.0)));
    }
    for (int n = 0; n < 10; ++n) errBack = fmax(errBack, fabs(back[n] - x[n]));
    expect(err < 1e-12, name, "ccs is not the scaled half spectrum of x");
    expect(ccs[1] == 0.0 && !signbit(ccs[1]) && ccs[11] == 0.0 && !signbit(ccs[11]), name,
           "Im 0 or Im 5 is not +0.0");
    expect(errBack < 1e-12, name, "back is not x");
}

static void dct4Example(void) {
    int before = calls;
#include "readme_example_3.inc"
    (void)s;
    const char* name = "DCT-IV";
    expectCalls(before, 6, name);
    double size = 0.0, err = 0.0, errBack = 0.0;
    for (int j = 0; j < N; ++j) size += fabs(x[j]);
    for (int k = 0; k < N; ++k) {
        double sum = 0.0;
        for (int j = 0; j < N; ++j) {
            /* cos(pi/N (j+1/2)(k+1/2)) = cos(pi (2j+1)(2k+1) / 4N), the product reduced mod 8N */
            long m = ((long)(2 * j + 1) * (2 * k + 1)) % (8 * N);
            sum += x[j] * cos(kPi * (double)m / (4.0 * N));
        }
        err = fmax(err, fabs(y[k] - sum));
        errBack = fmax(errBack, fabs(z[k] - N / 2.0 * x[k]));
    }
    expect(err < 1e-5 * size, name, "y is not the DCT-IV of x");
    expect(errBack < 1e-5 * size * N / 2.0, name, "z is not N/2 times x");
}

int main(void) {
#if defined(_WIN32) && !defined(_WIN64)
    /* As a typical Windows caller: x87 precision control at 53 bits. */
    _controlfp(_PC_53, _MCW_PC);
#endif
    complexExample();
    realExample();
    dct4Example();
    if (failures) return 1;
    printf("the %d examples of README.md ran, %d library calls, all as described\n", README_EXAMPLE_COUNT, calls);
    return 0;
}
