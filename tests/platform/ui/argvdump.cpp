// Helper started by the tests: writes its arguments, each ended by a zero byte, to
// "argv.out" in its working folder. It writes a temporary file first and renames
// it, so the file appears complete.
#include <cstdio>

int main(int argc, char **argv)
{
    std::FILE *file = std::fopen("argv.out.part", "wb");
    if (!file)
        return 1;
    for (int i = 1; i < argc; ++i) {
        std::fputs(argv[i], file);
        std::fputc('\0', file);
    }
    if (std::fclose(file) != 0)
        return 1;
    return std::rename("argv.out.part", "argv.out") == 0 ? 0 : 1;
}
