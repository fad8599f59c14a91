// The mark code of a dimension (its value under group code 14): five decimal
// digits D1 D2 D3 d a, the mark kinds at the first end, the second end and
// the inner points, then the dot and arrow size indices. The dimension tool
// writes 11100 * kind + 10 * dot size + arrow size.
#pragma once

struct DimensionMarkCode {
    int firstEnd = 0;
    int secondEnd = 0;
    int inner = 0;
    int dotSize = 0;  // the mark tables hold an index beyond 0..4 to their ends
    int arrowSize = 0;
};

// Splits the code as whole divisions by 10000, 1000, 100 and 10 would,
// computed on doubles so that any float a file holds (1e30 too) splits
// without an out-of-range conversion. D1 is the whole quotient by 10000,
// which names no mark kind above 4 (123456 gives 12) and is held within
// -10..10; the others are single digits, negative for a negative code. A code
// that is not a finite number splits into zeros: no marks.
DimensionMarkCode SplitMarkCode(double code);
