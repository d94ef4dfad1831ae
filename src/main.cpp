#include "console_dialogue.h"

int main()
{
    return run_dialogue();
}
