#include "assets/icons.h"

QIcon ApplicationIcon()
{
    return {};
}

QIcon DialogIcon()
{
    return {};
}

QIcon AboutIcon()
{
    return {};
}
