// Entry of the launcher: the command line picks a one-shot command or the normal start.
#include <cstdio>

#include "launcher/command_line.h"
#include "launcher/normal_start.h"
#include "platform/platform.h"
#include "selftest/self_test.h"
#include "server/server_only.h"
#include "updater/update.h"

int main(int argc, char** argv) {
  platform::prepareProcess();
  platform::hideConsole();
  CommandLine cl = scanCommandLine(platform::arguments(argc, argv));
  switch (cl.mode) {
    case Mode::Test:
      return kendiniDene(stdout);
    case Mode::Sunucu:
      yalnizSunucu();
      return 0;
    case Mode::Guncelle:
      return guncelle(true);
    case Mode::Normal:
      break;
  }
  return normalStart(cl, timingsFromEnvironment());
}
