#include <OrvelFramework/Base.h>
