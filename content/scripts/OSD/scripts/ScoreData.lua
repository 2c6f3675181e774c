-- A step's accuracy is 1 less the seconds by which it was off. Each grade needs more than this.
PerfectAcc = 0.99
GoodAcc = 0.95
OkAcc = 0
