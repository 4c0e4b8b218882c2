// A kit header that reaches up into the menus: the check must name it.
#pragma once
  #  include <frontend/frontend.h>
