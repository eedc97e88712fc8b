// The program's entry point.
#include "game.h"

int main(int argc, char **argv)
{
    return RunGame(argc, argv);
}
