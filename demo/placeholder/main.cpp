// Stands in for a program that the sample installer's payload must carry
// and the sample has no real one of (the installer service's helpers, the
// custom-action programs): it names itself and its arguments on stderr and
// ends with 0, so that a run that starts it goes on as after a clean run.

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const char* name = argc > 0 && argv[0] ? argv[0] : "placeholder";
    if (const char* slash = std::strrchr(name, '/'))
        name = slash + 1;
    std::fprintf(stderr, "%s: placeholder program of the sample installer", name);
    for (int i = 1; i < argc; ++i)
        std::fprintf(stderr, " %s", argv[i]);
    std::fputc('\n', stderr);
    return 0;
}
