set_tests_properties([=[Soak.AWeekOfReadingsLosesAndDoublesNoRow]=] PROPERTIES COST 1000000)
