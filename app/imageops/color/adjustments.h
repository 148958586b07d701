// The tables of Colorize, Colors Adjustment and Negative. Every offset runs from -255 to 255.
#pragma once

#include "app/imageops/color/channel_tables.h"

ChannelTables ColorizeTables(int red, int green, int blue);

// The brightness is added first. Of its gamma offset a channel then gets the more the brighter it is.
ChannelTables ColorAdjustTables(int brightness, int gammaRed, int gammaGreen, int gammaBlue);

ChannelTables NegativeTables();
