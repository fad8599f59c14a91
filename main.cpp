/*
 * Hands the command line to RunQuendol2, whose result becomes the exit code.
 */
#include "app/quendol2_app.h"

int main(int argc, char** argv)
{
    return RunQuendol2(argc, argv);
}
