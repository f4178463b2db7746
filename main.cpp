#include <cstdio>

int main() {
    std::fputs("Zobrinel: the window is not built yet.\n", stderr);
    return 0;
}
